// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <utility>

namespace talvex::app {

// Runs a tab's action, then shows what the tab shows, however the action
// ended: an action that stops half way leaves what it wrote before the stop,
// and the page must show that too before the error box tells why.
template <typename Action, typename Show>
void RunThenShow(Action&& action, Show&& show)
{
    struct ShowAtEnd {
        Show& show;
        ~ShowAtEnd() { show(); }
    } atEnd{show};
    std::forward<Action>(action)();
}

} // namespace talvex::app
