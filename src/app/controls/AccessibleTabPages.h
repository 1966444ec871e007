// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvex::app {

// The interface of the stack that holds a tab control's pages (a factory for
// QAccessible): a plain container, which screen readers pass over. Qt makes
// it a layered pane without a name, so Orca says "layered pane" each time the
// focus enters a page from the tabs, after it has said the tab. Named, Orca's
// flat review reads it as one line that hides the page's own lines.
QAccessibleInterface* TabPagesFactory(const QString& className, QObject* object);

} // namespace talvex::app
