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
#include "tabs/ActionOutcome.h"
#include "tabs/ControlTable.h"
#include "tabs/DiceRecord.h"
#include "tabs/Session.h"
#include "tabs/SpinnerModel.h"
#include "tabs/TabId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::tabs {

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

    // Dice a remote opponent can check. Starts the session again sealed by
    // `phrase`: as a new session, its dice seeded by the phrase
    // (SeedFromPhrase) and counted from zero, numbers read and written with
    // `separator` ("." or ","), and a record of every action from then on
    // (DiceRecord). Throws PhraseRefused for a phrase that cannot seal, and
    // std::invalid_argument for another separator, leaving the session as
    // it was. While sealed, an action the record could not hold (a text
    // longer than it keeps) is refused as its error box says.
    void seal(std::string_view phrase, const std::string& separator);
    // The phrase the dice are sealed by (trimmed); empty when they are not.
    const std::string& sealedBy() const { return phrase_; }
    // The record of the sealed session so far; empty when not sealed.
    std::string record() const { return record_ ? record_->text() : std::string(); }

private:
    template <typename Action>
    ActionOutcome run(Action&& action);
    // Runs `action`, recording `step` with what it showed while sealed.
    template <typename Action>
    ActionOutcome recorded(const std::optional<RecordStep>& step, TabId tab, Action&& action);
    SpinnerModel& spinnerModel(const SpinnerRow& row);
    void startSpinners();

    CarryOnError shown_;
    std::vector<std::string> carriedOn_;
    Session session_;
    std::vector<SpinnerModel> spinners_; // in the spinners' table order
    std::string phrase_;
    std::optional<DiceRecord> record_;
};

// Every control of `tab` the table names, as `session` shows it.
TabSnapshot Snapshot(const Session& session, TabId tab);

} // namespace talvex::tabs
