// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The controls of the six tabs, each declared once, in one table per tab
// (TurnControls.cpp ... StatsControls.cpp): its name in the window's layout
// (the page's element id), a readable name for scripts, its kind, what it
// shows and what setting, pressing or leaving it runs on the tab. The window,
// the browser page and the module all bind their controls from these rows;
// what crosses to JavaScript (names, kinds, tones) is written from them by
// the build.

#include "core/errors/ValuePosition.h"
#include "tabs/ResultField.h"
#include "tabs/TabId.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace talvex::tabs {

class Session;
class ResultLog;
struct ResultLine;

// What kind of control a name stands for.
enum class ControlKind {
    Text,   // a text field, spinner fields included: set by its text
    List,   // a drop-down or a list of lines: set by item position or caption
    Box,    // a check box: set checked or not
    Button, // pressed
    Field,  // a result: its text and tone
    Lines,  // a result list or a log: its lines
    Label,  // a caption the tab changes
    Panel,  // a group of controls shown or hidden
};

// What one control shows. Only what its kind has is filled in.
struct ControlSnapshot {
    std::string name;
    ControlKind kind = ControlKind::Text;
    std::string text;                    // Text, Field, Label; List: the picked item's caption
    std::optional<int> position;         // List: the picked item, from 0
    std::vector<std::string> lines;      // List: its items; Lines: its lines
    bool checked = false;                // Box
    FieldTone tone = FieldTone::Cleared; // Field
    // Field: the order the tab's fields were last written in, 1 for the
    // earliest; 0 for a field no action has written (a screen reader hears
    // an action's results in the order written, not the table's).
    std::uint64_t written = 0;
    bool enabled = true;
    bool visible = true;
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

// A value set into a control: text, an item position, an item caption (as
// text), or a tick.
using ControlValue = std::variant<std::string, int, bool>;

// One control of a tab. Only what its kind has is filled in.
struct ControlRow {
    const char* name = nullptr;       // in the window's layout, the page's element id
    const char* scriptName = nullptr; // for scripts, readable: "attackerFactors"
    TabId tab = TabId::Turn;
    ControlKind kind = ControlKind::Text;
    // What it shows (every kind but Button).
    std::function<void(const Session&, ControlSnapshot&)> show{};
    // The player's change (Text, List, Box), press (Button) and leaving the
    // field (a Text with an exit check).
    std::function<void(Session&, const ControlValue&)> set{};
    std::function<void(Session&)> press{};
    std::function<void(Session&)> leave{};
    // The panel it sits on, where that panel shows only at times.
    const char* panel = nullptr;
    // A text field a click into selects the first kSelectedOnClick
    // characters of, so that the next key typed replaces the entry.
    bool selectsOnClick = false;
    // The button Enter presses on its tab where the focus is on no other button.
    bool isDefault = false;
    // A result: the name copies (and speech, where it has no caption) give it.
    const char* resultName = nullptr;
    // A result field whose tone paints it (green, red, grey).
    bool toned = false;
    // A drop-down of fixed items, whose pick a record writes by its caption
    // (the column list's lines change with the target: by position).
    bool fixedItems = false;
    // What a front end follows as it grows, rather than as a whole: a
    // field's writes, a result list's lines, a log.
    std::function<const ResultField&(const Session&)> field{};
    std::function<const std::vector<ResultLine>&(const Session&)> resultLines{};
    std::function<const ResultLog&(const Session&)> log{};
};
inline constexpr int kSelectedOnClick = 20;

// The positions an up-down spinner steps within.
struct SpinnerRange {
    int min = 0;
    int max = 0;
};

// An up-down spinner: the edit it writes into, its range and its step.
struct SpinnerRow {
    const char* name = nullptr;       // in the window's layout
    const char* scriptName = nullptr; // for scripts, readable: "attackerRatingSpinner"
    TabId tab = TabId::Turn;
    const char* edit = nullptr;
    SpinnerRange range{};
    int step = 1;
};

// Every control of the six tabs, tab by tab in the window's order, each tab's
// in its reading order.
std::span<const ControlRow> ControlRows();
// Every spinner.
std::span<const SpinnerRow> SpinnerRows();
// The control or spinner named `name` in the layout or for scripts; nullptr
// for none.
const ControlRow* FindControl(std::string_view name);
const SpinnerRow* FindSpinner(std::string_view name);

// The button Enter presses on `tab`; nullptr for a tab without one.
const char* DefaultButton(TabId tab);
// The name result `name` is copied under; nullptr for what is no result.
const char* ResultName(std::string_view name);

// The name of `tab` for scripts, and back (nullopt for none).
const char* TabKey(TabId tab);
std::optional<TabId> TabFromKey(std::string_view key);
// The names tones and kinds go by for scripts, in lower case.
const char* ToneName(FieldTone tone);
const char* KindName(ControlKind kind);

} // namespace talvex::tabs

template <>
inline constexpr int talvex::kValueCount<talvex::tabs::ControlKind> = 8;
