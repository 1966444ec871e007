// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// How a tab's table of controls is written (TurnControls.cpp ...): one call
// a row, naming the control, what of the tab it edits or shows, and the
// tab's action its change, exit or click runs. Only the tables include this.

#include "tabs/ControlTable.h"
#include "tabs/ResultLog.h"
#include "tabs/Session.h"
#include "tabs/SessionControls.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace talvex::tabs {

// A tab's input, reached from its inputs struct: a member (&GroundInputs::overrun)
// or a path through one (a lambda taking the inputs, const or not).
template <typename Inputs, typename Access>
decltype(auto) InputOf(Inputs& inputs, const Access& access)
{
    if constexpr (std::is_member_object_pointer_v<Access>)
        return (inputs.*access);
    else
        return access(inputs);
}

// The value a list's item stands for, and the value a text field holds.
const std::string& TextValue(const char* name, const ControlValue& value);
bool BoxValue(const char* name, const ControlValue& value);
// The item a list value names among `captions`: a position, or a caption.
int ItemValue(const char* name, const ControlValue& value, const std::vector<std::string>& captions);

// The game value the items of a list stand for.
template <typename Items>
using ItemValueType = std::remove_cvref_t<decltype(std::declval<const Items&>()[0].value)>;

template <typename Items>
std::vector<std::string> Captions(const Items& items)
{
    std::vector<std::string> captions;
    for (const auto& item : items)
        captions.emplace_back(item.caption);
    return captions;
}

// The rows of one tab, `Tab` being the session's member `of`, whose inputs
// struct is its member `inputs`.
template <typename Tab>
class TableBuilder {
public:
    using Action = std::type_identity_t<void (Tab::*)()>;

    TableBuilder(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners, TabId tab, Tab Session::*of)
        : rows_(rows), spinners_(spinners), tab_(tab), of_(of)
    {}

    // A text field; `change` runs when its text changes, `exit` when the
    // focus leaves it; `enabled` says whether the player can reach it.
    template <typename Access>
    ControlRow& text(const char* name, const char* script, Access input, Action change = nullptr, Action exit = nullptr,
                     bool (Tab::*enabled)() const = nullptr)
    {
        ControlRow& row = add(name, script, ControlKind::Text);
        const auto of = of_;
        row.show = [of, input, enabled](const Session& s, ControlSnapshot& shown) {
            shown.text = InputOf((s.*of).inputs, input);
            if (enabled)
                shown.enabled = ((s.*of).*enabled)();
        };
        row.set = [name, of, input, change](Session& s, const ControlValue& value) {
            const std::string& typed = TextValue(name, value);
            std::string& text = InputOf((s.*of).inputs, input);
            if (text == typed)
                return;
            text = typed;
            if (change)
                ((s.*of).*change)();
        };
        if (exit)
            row.leave = [of, exit](Session& s) { ((s.*of).*exit)(); };
        return row;
    }

    // A check box; `click` runs when the player changes it.
    template <typename Access>
    ControlRow& box(const char* name, const char* script, Access input, Action click = nullptr,
                    bool (Tab::*enabled)() const = nullptr)
    {
        ControlRow& row = add(name, script, ControlKind::Box);
        const auto of = of_;
        row.show = [of, input, enabled](const Session& s, ControlSnapshot& shown) {
            shown.checked = InputOf((s.*of).inputs, input);
            if (enabled)
                shown.enabled = ((s.*of).*enabled)();
        };
        row.set = [name, of, input, click](Session& s, const ControlValue& value) {
            const bool checked = BoxValue(name, value);
            bool& box = InputOf((s.*of).inputs, input);
            if (box == checked)
                return;
            box = checked;
            if (click)
                ((s.*of).*click)();
        };
        return row;
    }

    // A drop-down list of `items` whose pick sets the input, then runs
    // `picked`; or, with `pick`, runs the tab's own pick of the value.
    template <typename Items, typename Access, typename Value = ItemValueType<Items>>
    ControlRow& list(const char* name, const char* script, const Items& items, Access input, Action picked = nullptr,
                     std::type_identity_t<void (Tab::*)(Value)> pick = nullptr)
    {
        ControlRow& row = add(name, script, ControlKind::List);
        row.fixedItems = true;
        const auto of = of_;
        row.show = [of, &items, input](const Session& s, ControlSnapshot& shown) {
            shown.lines = Captions(items);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].value == InputOf((s.*of).inputs, input)) {
                    shown.position = static_cast<int>(i);
                    shown.text = items[i].caption;
                }
            }
        };
        row.set = [name, of, &items, input, picked, pick](Session& s, const ControlValue& value) {
            const Value chosen = items[static_cast<std::size_t>(ItemValue(name, value, Captions(items)))].value;
            if (pick) {
                ((s.*of).*pick)(chosen);
                return;
            }
            InputOf((s.*of).inputs, input) = chosen;
            if (picked)
                ((s.*of).*picked)();
        };
        return row;
    }

    ControlRow& button(const char* name, const char* script, std::function<void(Tab&)> action)
    {
        ControlRow& row = add(name, script, ControlKind::Button);
        const auto of = of_;
        row.press = [of, action = std::move(action)](Session& s) { action(s.*of); };
        return row;
    }
    ControlRow& button(const char* name, const char* script, Action action)
    {
        return button(name, script, [action](Tab& t) { (t.*action)(); });
    }

    // A result field, copied under `resultName`.
    ControlRow& field(const char* name, const char* script, const char* resultName, ResultField Tab::*field)
    {
        ControlRow& row = add(name, script, ControlKind::Field);
        const auto of = of_;
        row.resultName = resultName;
        row.field = [of, field](const Session& s) -> const ResultField& { return (s.*of).*field; };
        row.show = [of, field](const Session& s, ControlSnapshot& shown) {
            const ResultField& result = (s.*of).*field;
            shown.text = result.text();
            shown.tone = result.tone();
            shown.written = result.written(); // a stamp, ranked by Snapshot()
        };
        return row;
    }
    // The same, painted by its tone.
    ControlRow& tonedField(const char* name, const char* script, const char* resultName, ResultField Tab::*member)
    {
        ControlRow& row = field(name, script, resultName, member);
        row.toned = true;
        return row;
    }

    // A result list of lines, copied under `resultName`.
    ControlRow& resultList(const char* name, const char* script, const char* resultName,
                           std::vector<ResultLine> Tab::*lines)
    {
        ControlRow& row = add(name, script, ControlKind::Lines);
        const auto of = of_;
        row.resultName = resultName;
        row.resultLines = [of, lines](const Session& s) -> const std::vector<ResultLine>& { return (s.*of).*lines; };
        row.show = [of, lines](const Session& s, ControlSnapshot& shown) {
            for (const ResultLine& line : (s.*of).*lines)
                shown.lines.push_back(line.text);
        };
        return row;
    }

    // The tab's log, its "Show Dice" box and its "Clear" button.
    void log(const char* memo, const char* memoScript, const char* showDice, const char* showDiceScript,
             const char* clear, const char* clearScript)
    {
        const auto of = of_;
        ControlRow& lines = add(memo, memoScript, ControlKind::Lines);
        lines.log = [of](const Session& s) -> const ResultLog& { return (s.*of).log; };
        lines.show = [of](const Session& s, ControlSnapshot& shown) {
            for (const ResultLog::Line& line : (s.*of).log.lines())
                shown.lines.push_back(line.shown);
        };
        ControlRow& box = add(showDice, showDiceScript, ControlKind::Box);
        box.show = [of](const Session& s, ControlSnapshot& shown) { shown.checked = (s.*of).log.showDice; };
        box.set = [showDice, of](Session& s, const ControlValue& value) {
            (s.*of).log.showDice = BoxValue(showDice, value);
        };
        button(clear, clearScript, [](Tab& t) { t.log.clear(); });
    }

    // A row of the tab's own making (a label or panel the tab shows, a list
    // of lines the tab fills).
    ControlRow& other(const char* name, const char* script, ControlKind kind) { return add(name, script, kind); }

    // An up-down spinner stepping `edit` within `range`.
    void spinner(const char* name, const char* script, const char* edit, SpinnerRange range)
    {
        spinners_.push_back({.name = name, .scriptName = script, .tab = tab_, .edit = edit, .range = range});
    }

private:
    ControlRow& add(const char* name, const char* script, ControlKind kind)
    {
        rows_.push_back({.name = name, .scriptName = script, .tab = tab_, .kind = kind});
        return rows_.back();
    }

    std::vector<ControlRow>& rows_;
    std::vector<SpinnerRow>& spinners_;
    TabId tab_;
    Tab Session::*of_;
};

// The tables of the six tabs, each adding its rows in its reading order.
void AddTurnControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners);
void AddGroundControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners);
void AddBarrageControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners);
void AddAirControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners);
void AddMiscControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners);
void AddStatsControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners);

} // namespace talvex::tabs
