// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/ControlTable.h"

#include "core/errors/ValuePosition.h"
#include "tabs/TableBuilder.h"

#include <algorithm>
#include <array>

namespace talvex::tabs {
namespace {

// Gathers the rows that the six tabs' builders add into one pair of tables and answers lookups
// over them by scanning from the start. The tables are filled on the first lookup and stay
// constant afterwards, so the pointers and spans handed out stay good for the rest of the run.
// Beside them stand the checks that turn a ControlValue into the text, tick or item position a
// control takes, and the fixed words that tabs, tones and kinds go by in scripts, indexed by enum
// position.
struct Tables {
    std::vector<ControlRow> controls;
    std::vector<SpinnerRow> spinners;
};

const Tables& AllTables()
{
    // Initialised once, even if several threads arrive together. No Add function may call a lookup
    // of this file: that would enter this initialiser again while it runs. The order of the calls
    // is the tab order that ControlRows gives.
    static const Tables tables = [] {
        Tables all;
        AddTurnControls(all.controls, all.spinners);
        AddGroundControls(all.controls, all.spinners);
        AddBarrageControls(all.controls, all.spinners);
        AddAirControls(all.controls, all.spinners);
        AddMiscControls(all.controls, all.spinners);
        AddStatsControls(all.controls, all.spinners);
        return all;
    }();
    return tables;
}

[[noreturn]] void Misuse(const std::string& what)
{
    throw ControlMisuse(what);
}

// The tabs for scripts, in the window's order.
constexpr std::array<const char*, kTabCount> kTabKeys = {"turn", "ground", "barrage", "air", "misc", "stats"};

} // namespace

const std::string& TextValue(const char* name, const ControlValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    Misuse(std::string(name) + " is a text field: it takes text");
}

bool BoxValue(const char* name, const ControlValue& value)
{
    if (const auto* checked = std::get_if<bool>(&value))
        return *checked;
    Misuse(std::string(name) + " is a check box: it takes true or false");
}

// Gives a position whichever way the item was named. With three captions, 2 gives 2, the third
// caption gives 2 as well, and 3 throws ControlValueOutOfRange. Text is matched only as a caption,
// never read as a number, and of equal captions the first wins.
int ItemValue(const char* name, const ControlValue& value, const std::vector<std::string>& captions)
{
    if (const auto* position = std::get_if<int>(&value)) {
        if (*position < 0 || *position >= static_cast<int>(captions.size()))
            throw ControlValueOutOfRange(std::string(name) + " has no item " + std::to_string(*position)
                                         + ": its items are 0 to " + std::to_string(captions.size() - 1));
        return *position;
    }
    if (const auto* caption = std::get_if<std::string>(&value)) {
        const auto found = std::find(captions.begin(), captions.end(), *caption);
        if (found == captions.end())
            Misuse(std::string(name) + " has no item \"" + *caption + "\"");
        return static_cast<int>(found - captions.begin());
    }
    Misuse(std::string(name) + " is a list: it takes an item's position or caption");
}

std::span<const ControlRow> ControlRows()
{
    return AllTables().controls;
}

std::span<const SpinnerRow> SpinnerRows()
{
    return AllTables().spinners;
}

const ControlRow* FindControl(std::string_view name)
{
    for (const ControlRow& row : ControlRows()) {
        if (name == row.name || name == row.scriptName)
            return &row;
    }
    return nullptr;
}

const SpinnerRow* FindSpinner(std::string_view name)
{
    for (const SpinnerRow& row : SpinnerRows()) {
        if (name == row.name || name == row.scriptName)
            return &row;
    }
    return nullptr;
}

const char* DefaultButton(TabId tab)
{
    for (const ControlRow& row : ControlRows()) {
        if (row.tab == tab && row.isDefault)
            return row.name;
    }
    return nullptr;
}

const char* ResultName(std::string_view name)
{
    const ControlRow* row = FindControl(name);
    return row ? row->resultName : nullptr;
}

const char* TabKey(TabId tab)
{
    return kTabKeys[ValuePosition("TabKey", "tab", tab)];
}

std::optional<TabId> TabFromKey(std::string_view key)
{
    // The index found is the tab's position, "ground" giving 1, so kTabKeys must keep TabId's
    // order for this to undo TabKey.
    const auto found = std::find(kTabKeys.begin(), kTabKeys.end(), key);
    if (found == kTabKeys.end())
        return std::nullopt;
    return TabAt(static_cast<int>(found - kTabKeys.begin()));
}

const char* ToneName(FieldTone tone)
{
    static constexpr const char* names[] = {"cleared", "good", "bad", "neutral"};
    return names[ValuePosition("ToneName", "tone", tone)];
}

const char* KindName(ControlKind kind)
{
    // The words follow ControlKind's order. A new kind needs its word here and a higher
    // kValueCount in the header.
    static constexpr const char* names[] = {"text", "list", "box", "button", "field", "lines", "label", "panel"};
    return names[ValuePosition("KindName", "kind", kind)];
}

} // namespace talvex::tabs
