// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

class QAccessibleInterface;
class QLabel;
class QObject;

namespace talvex::app {

// A static text that shows the outcome of a resolution. Assistive technology
// reads it as "caption: shown text" (its name), with the shown text as its
// value, and hears every result written through ShowResult without the focus
// moving (Announce).
void MarkResultField(QLabel* field, const QString& name);

// The interface of a marked result field (a factory for QAccessible).
QAccessibleInterface* ResultFieldFactory(const QString& className, QObject* object);

// Writes a result into a result field and announces it as "caption: text".
void ShowResult(QLabel* field, const QString& text);

} // namespace talvex::app
