// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/TabConventions.h"

#include "controls/ControlEvents.h"
#include "controls/WindowKeys.h"
#include "core/errors/InternalError.h"
#include "tabs/SessionControls.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace talvex::app {
namespace {

// The control `name` of `page`; a table row without its widget is our fault.
template <typename Widget>
Widget* ControlOf(QWidget* page, const char* name)
{
    auto* const widget = page->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        throw InternalError(std::string("BindTabConventions: the page has no control ") + name);
    return widget;
}

} // namespace

void BindTabConventions(QWidget* page, tabs::TabId tab, ControlEvents& events)
{
    for (const tabs::ControlEntry& entry : tabs::ControlTable()) {
        if (entry.tab != tab)
            continue;
        if (entry.selectsOnClick) {
            QLineEdit* const edit = ControlOf<QLineEdit>(page, entry.name);
            events.onClick(edit, [edit] { SelectStartOfEntry(edit); });
        }
        if (entry.isDefault)
            WindowKeys::setDefaultButton(page, ControlOf<QPushButton>(page, entry.name));
    }
}

} // namespace talvex::app
