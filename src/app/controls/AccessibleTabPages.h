// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvex::app {

// The interface of the stack that holds a tab control's pages (a factory for
// QAccessible): named by the tab shown. Qt gives it no name, so a screen
// reader entering a page from the tabs says "layered pane" and nothing of
// which page it is in; Orca says a named layered pane by its name alone.
QAccessibleInterface* TabPagesFactory(const QString& className, QObject* object);

} // namespace talvex::app
