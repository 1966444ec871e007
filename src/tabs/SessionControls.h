// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The session driven by the names of the window's controls, for a front end
// with no widgets of its own (a script, a chat bot, a page in a browser): a
// control's value set as the player would set it, a button pressed, a field
// left, and what a tab shows read back by control name. Each name leads to the
// tab's own field or action through one table per tab; nothing here decides
// what an action does.

#include "core/dice/Dice.h"
#include "tabs/ResultField.h"
#include "tabs/Session.h"
#include "tabs/TabId.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace talvex::tabs {

// What kind of control a name stands for.
enum class ControlKind {
    Text,   // a text field, spinner fields included: set by its text
    List,   // a drop-down or a list of lines: set by item position or caption
    Box,    // a check box: set ticked or not
    Button, // pressed
    Field,  // a result: its text and tone
    Lines,  // a result list or a log: its lines
    Label,  // a caption the tab changes
    Panel,  // a group of controls shown or hidden
};

// A name that is no control, or a value of the wrong kind for it: the
// caller's mistake, never the player's.
struct ControlMisuse : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// An item position a list does not have (a number of the right kind, out of
// its range).
struct ControlValueOutOfRange : ControlMisuse {
    using ControlMisuse::ControlMisuse;
};

// How an action ended: the error box that stopped it (empty when it ran
// through), and the boxes shown while it carried on, in the order shown.
struct ActionOutcome {
    std::string error;
    std::vector<std::string> carriedOn;
};

// What one control shows. Only what its kind has is filled in.
struct ControlSnapshot {
    std::string name;
    ControlKind kind = ControlKind::Text;
    std::string text;                    // Text, Field, Label; List: the picked item's caption
    std::optional<int> position;         // List: the picked item, from 0
    std::vector<std::string> lines;      // List: its items; Lines: its lines
    bool ticked = false;                 // Box
    FieldTone tone = FieldTone::Cleared; // Field
    // Field: the order the tab's fields were last written in, 1 for the
    // earliest; 0 for a field no action has written (a screen reader hears
    // an action's results in the order written, not the table's).
    std::uint64_t written = 0;
    bool enabled = true;
    bool visible = true;
};

struct TabSnapshot {
    TabId tab = TabId::Turn;
    std::vector<ControlSnapshot> controls; // in the table's order
    FaceCounts faces{};                    // every face rolled since start-up (index 0: ones)
};

// A value set into a control: text, an item position, an item caption (as
// text), or a tick.
using ControlValue = std::variant<std::string, int, bool>;

class SessionControls {
public:
    SessionControls(std::uint32_t seed, std::string decimalSeparator);

    // The player sets control `name`: a text field takes text (a spinner
    // step is the text it leaves), a list an item position or caption, a box
    // a tick. The change runs as the window runs it: a text's or box's only
    // when it differs, a pick every time. A control the player cannot reach
    // now (disabled, or on a panel that does not show) takes nothing: that is
    // a misuse, as pressing or stepping one is.
    ActionOutcome set(const std::string& name, const ControlValue& value);
    // The player presses button `name`.
    ActionOutcome press(const std::string& name);
    // The focus leaves control `name`; a control without an exit check does
    // nothing.
    ActionOutcome leave(const std::string& name);
    // The player steps spinner `name` (udAttAR, UpDown1...) by `delta`: from
    // its edit's number when the text holds one, else from its last
    // position, within its range and never wrapping, the new position is
    // set as the edit's text.
    ActionOutcome step(const std::string& spinner, int delta);
    // The edit spinner `name` steps; throws ControlMisuse for no spinner.
    const char* editOf(const std::string& spinner) const;

    // Every control of `tab` the tables name, as it stands.
    TabSnapshot snapshot(TabId tab) const;
    // The tab that holds control `name`; throws ControlMisuse for none.
    TabId tabOf(const std::string& name) const;
    // What kind of control `name` is; throws ControlMisuse for none.
    ControlKind kindOf(const std::string& name) const;

    Session& session() { return session_; }
    const Session& session() const { return session_; }

private:
    template <typename Action>
    ActionOutcome run(Action&& action);

    std::vector<std::string> carriedOn_;
    Session session_;
    std::vector<int> spinnerPositions_; // one per spinner, in the spinners' table order
};

// A row of the controls' table as a front end binds it: the control's window
// name, its tab and kind; for a text field, whether a click into it selects
// its first kSelectedOnClick characters (so the next key typed replaces the
// entry); for a button, whether Enter presses it on its tab wherever the
// focus is not on another button; for a result with no caption of its own,
// the name copies and speech give it (nullptr for the others).
struct ControlEntry {
    const char* name;
    TabId tab;
    ControlKind kind;
    bool selectsOnClick = false;
    bool isDefault = false;
    const char* resultName = nullptr;
};
inline constexpr int kSelectedOnClick = 20;

// Every control of the six tabs, in the tables' order.
std::vector<ControlEntry> ControlTable();
// The button Enter presses on `tab`; nullptr for a tab without one.
const char* DefaultButton(TabId tab);
// The name of result `name` where it has no caption; nullptr for the others.
const char* ResultName(std::string_view name);

// The name of `tab` as the binding and the examples spell it: "turn",
// "ground", "barrage", "air", "misc", "stats"; and back (nullopt for none).
const char* TabKey(TabId tab);
std::optional<TabId> TabFromKey(const std::string& key);
const char* ToneName(FieldTone tone);
const char* KindName(ControlKind kind);

} // namespace talvex::tabs
