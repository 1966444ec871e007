// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvex::app {

// The interface of a top-level QWidget (a factory for QAccessible): a window
// with its frame, active while it has the keyboard. Qt gives a plain QWidget
// window the role of a client area (an AT-SPI "filler"); a screen reader
// then finds no active frame around the focus and keeps silent about it.
QAccessibleInterface* TopLevelWindowFactory(const QString& className, QObject* object);

} // namespace talvex::app
