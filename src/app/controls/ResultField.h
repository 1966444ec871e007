// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

class QAccessibleInterface;
class QLabel;
class QListWidget;
class QObject;
class QWidget;

namespace talvex::app {

// A static text that shows the outcome of a resolution. Assistive technology
// reads it as "caption: shown text" (its name), with the shown text as its
// value, and hears every result written through ShowResult without the focus
// moving (Announce). A right click offers "Copy" for its text; like a left
// click, it leaves the focus where it is.
void MarkResultField(QLabel* field, const QString& name);
// The same for a field with a caption of its own, which names it. The caption
// itself is then read as nothing: its text is in the field's, and a screen
// reader's review would say it twice ("Combat Odds: Combat Odds: 1:1").
void MarkResultField(QLabel* field, QLabel* caption);

// A list whose lines are the outcome of a resolution, named `name`.
void MarkResultList(QListWidget* list, const QString& name);

// A result field's text as it reads, for copying: without the spaces some
// results end in.
QString ResultText(const QLabel* field);

// Whether `control` was marked as a result field or a result list.
bool IsResult(const QWidget* control);

// The interface of a marked result field (a factory for QAccessible).
QAccessibleInterface* ResultFieldFactory(const QString& className, QObject* object);

// Writes a result into a result field and announces it as "caption: text".
void ShowResult(QLabel* field, const QString& text);

} // namespace talvex::app
