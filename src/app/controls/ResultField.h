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
// gets it named by its caption with the shown text as its value, and hears
// every result written through ShowResult without moving the focus. A right
// click offers "Copy" for its text; like a left click, it leaves the focus
// where it is.
void MarkResultField(QLabel* field, const QString& name);

// A list whose lines are the outcome of a resolution, named `name`.
void MarkResultList(QListWidget* list, const QString& name);

// A result field's text as it reads, for copying: without the spaces some
// results end in.
QString ResultText(const QLabel* field);

// Whether `control` was marked as a result field or a result list.
bool IsResult(const QWidget* control);

// The interface of a marked result field (a factory for QAccessible).
QAccessibleInterface* ResultFieldFactory(const QString& className, QObject* object);

// Writes a result into a result field and announces it.
void ShowResult(QLabel* field, const QString& text);

} // namespace talvex::app
