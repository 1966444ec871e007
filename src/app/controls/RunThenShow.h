// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <functional>
#include <utility>

namespace talvex::app {

// The show of the tab action running now (RunThenShow), innermost first.
class RunningAction {
public:
    explicit RunningAction(std::function<void()> show) : show_(std::move(show)), outer_(innermost_)
    {
        innermost_ = this;
    }
    ~RunningAction() { innermost_ = outer_; }
    RunningAction(const RunningAction&) = delete;
    RunningAction& operator=(const RunningAction&) = delete;

    // Shows the page of the action running now as the action has left its tab
    // so far; nothing when none runs.
    static void showSoFar()
    {
        if (innermost_)
            innermost_->show_();
    }

private:
    std::function<void()> show_;
    RunningAction* outer_;
    static inline RunningAction* innermost_ = nullptr; // every action runs on the one thread
};

// Runs a tab's action, then shows what the tab shows, however the action
// ended: an action that stops half way leaves what it wrote before the stop,
// and the page must show that too before the error box tells why. While it
// runs, RunningAction::showSoFar() shows it as it stands: an error the action
// carries on after opens its box over what the action wrote before it.
//
// The show runs in the open, never from a destructor: an error in it reaches
// the error box like any other instead of ending the program.
template <typename Action, typename Show>
void RunThenShow(Action&& action, Show&& show)
{
    const RunningAction running(std::ref(show));
    try {
        std::forward<Action>(action)();
    } catch (...) {
        show();
        throw;
    }
    show();
}

} // namespace talvex::app
