// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvex::app {

// The interface of a drop-down list (a factory for QAccessible): named by what
// it chooses ("Terrain"), with the picked item as its value and as its text.
//
// Qt's own interface on X11 gives the picked item as the name and exposes the
// pick nowhere else a screen reader looks: with Qt 6.4 no AT-SPI selection
// interface and no value text. Orca reads a drop-down's pick from its text, and
// speaks a new pick as text inserted and selected, the way it hears an editable
// drop-down's field; so the text is the pick, selected whole, and each new pick
// is inserted text.
QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object);

} // namespace talvex::app
