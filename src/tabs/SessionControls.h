// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The session driven by the names of its controls, for every front end: the
// window, the page in a browser, a script. A control's value set as the
// player sets it, a button pressed, a field left, a spinner stepped, and
// what a tab shows read back by control name. Each name leads to the tab's
// own field or action through the controls' table (ControlTable.h); nothing
// here decides what an action does.

#include "core/dice/Dice.h"
#include "tabs/ControlTable.h"
#include "tabs/Session.h"
#include "tabs/SpinnerModel.h"
#include "tabs/TabId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvex::tabs {

// How an action ended: the error box that stopped it (empty when it ran
// through), and the boxes shown while it carried on, in the order shown.
struct ActionOutcome {
    std::string error;
    std::vector<std::string> carriedOn;
};

struct TabSnapshot {
    TabId tab = TabId::Turn;
    std::vector<ControlSnapshot> controls; // in the table's order
    FaceCounts faces{};                    // every face rolled since start-up (index 0: ones)
};

class SessionControls {
public:
    // `numbers`: how decimals are read and written. `carriedOn`, when
    // given, shows each error an action carries on after as it happens
    // (the window's error box over what the action has written so far);
    // every outcome lists them too.
    SessionControls(std::uint32_t seed, NumberFormat numbers, CarryOnError carriedOn = {});
    SessionControls(std::uint32_t seed, std::string decimalSeparator);

    SessionControls(const SessionControls&) = delete;
    SessionControls& operator=(const SessionControls&) = delete;

    // Each control goes by its name in the window's layout or its readable
    // one for scripts (attackerFactors). A name that is no such control, a value of the
    // wrong kind, or a control the player cannot reach now (disabled, or on
    // a panel that does not show) throws ControlMisuse.
    //
    // The player sets control `name`: a text field takes text, a list an
    // item position or caption, a box a tick. The change runs as the window
    // runs it: a text's or box's only when it differs, a pick every time.
    ActionOutcome set(const std::string& name, const ControlValue& value);
    // The player presses button `name`.
    ActionOutcome press(const std::string& name);
    // The focus leaves field `name`; a field without an exit check does nothing.
    ActionOutcome leave(const std::string& name);
    // The player steps spinner `name` by `delta` (SpinnerModel); the new
    // position is the edit's text, its change run. The spinner stays usable
    // while its edit is disabled, and writes into it all the same.
    ActionOutcome step(const std::string& spinner, int delta);
    // The edit spinner `name` steps.
    const char* editOf(const std::string& spinner) const;

    // Every control of `tab` the table names, as it stands.
    TabSnapshot snapshot(TabId tab) const;
    // The tab that holds control `name`, and its kind.
    TabId tabOf(const std::string& name) const;
    ControlKind kindOf(const std::string& name) const;

    Session& session() { return session_; }
    const Session& session() const { return session_; }

private:
    template <typename Action>
    ActionOutcome run(Action&& action);
    SpinnerModel& spinnerModel(const SpinnerRow& row);

    CarryOnError shown_;
    std::vector<std::string> carriedOn_;
    Session session_;
    std::vector<SpinnerModel> spinners_; // in the spinners' table order
};

// Every control of `tab` the table names, as `session` shows it.
TabSnapshot Snapshot(const Session& session, TabId tab);

} // namespace talvex::tabs
