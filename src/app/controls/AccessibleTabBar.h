// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvex::app {

// The interface of a tab strip (a factory for QAccessible): a page tab list
// whose tabs say which one is selected. Qt 6.4 marks the current tab as
// focused only, so a screen reader cannot tell the current tab from the
// others when it reads the list.
QAccessibleInterface* TabBarFactory(const QString& className, QObject* object);

} // namespace talvex::app
