// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionControls.h"

#include "core/errors/ErrorBox.h"

#include <algorithm>
#include <utility>

namespace talvex::tabs {
namespace {

[[noreturn]] void Misuse(const std::string& what)
{
    throw ControlMisuse(what);
}

const ControlRow& Find(const std::string& name)
{
    if (const ControlRow* row = FindControl(name))
        return *row;
    Misuse("no control is named \"" + name + "\"");
}

const SpinnerRow& FindSpinnerRow(const std::string& name)
{
    if (const SpinnerRow* row = FindSpinner(name))
        return *row;
    Misuse("no spinner is named \"" + name + "\"");
}

ControlSnapshot Shown(const Session& session, const ControlRow& row)
{
    ControlSnapshot shown;
    shown.name = row.name;
    shown.kind = row.kind;
    if (row.show)
        row.show(session, shown);
    return shown;
}

// A misuse unless the player can reach `row` now: it is enabled, and its
// panel, if it has one, shows.
void CheckReachable(const Session& session, const ControlRow& row)
{
    if (!Shown(session, row).enabled)
        Misuse(std::string(row.name) + " is disabled now");
    if (row.panel && !Shown(session, Find(row.panel)).visible)
        Misuse(std::string(row.name) + " is hidden now: " + row.panel + " does not show");
}

// The fields' write stamps, shared by every session of the process, become
// their order within the tab: the same for twin sessions.
void RankWrites(std::vector<ControlSnapshot>& controls)
{
    std::vector<ControlSnapshot*> written;
    for (ControlSnapshot& shown : controls)
        if (shown.kind == ControlKind::Field && shown.written != 0)
            written.push_back(&shown);
    std::sort(written.begin(), written.end(),
              [](const ControlSnapshot* a, const ControlSnapshot* b) { return a->written < b->written; });
    std::uint64_t order = 0;
    for (ControlSnapshot* shown : written)
        shown->written = ++order;
}

} // namespace

SessionControls::SessionControls(std::uint32_t seed, NumberFormat numbers, CarryOnError carriedOn)
    : shown_(std::move(carriedOn)), session_(seed, std::move(numbers), [this](const std::exception_ptr& error) {
          carriedOn_.push_back(ErrorBoxText(ErrorMessage(error)));
          if (shown_)
              shown_(error);
      })
{
    for (const SpinnerRow& row : SpinnerRows())
        spinners_.emplace_back(row, Shown(session_, Find(row.edit)).text);
}

SessionControls::SessionControls(std::uint32_t seed, std::string decimalSeparator)
    : SessionControls(seed, NumberFormat{std::move(decimalSeparator)})
{}

template <typename Action>
ActionOutcome SessionControls::run(Action&& action)
{
    carriedOn_.clear();
    ActionOutcome outcome;
    try {
        action();
    } catch (const ControlMisuse&) {
        carriedOn_.clear();
        throw;
    } catch (...) {
        outcome.error = ErrorBoxText(ErrorMessage(std::current_exception()));
    }
    outcome.carriedOn = std::exchange(carriedOn_, {});
    return outcome;
}

ActionOutcome SessionControls::set(const std::string& name, const ControlValue& value)
{
    const ControlRow& row = Find(name);
    if (!row.set)
        Misuse(name + " cannot be set");
    CheckReachable(session_, row);
    return run([&] { row.set(session_, value); });
}

ActionOutcome SessionControls::press(const std::string& name)
{
    const ControlRow& row = Find(name);
    if (!row.press)
        Misuse(name + " is no button");
    CheckReachable(session_, row);
    return run([&] { row.press(session_); });
}

ActionOutcome SessionControls::leave(const std::string& name)
{
    const ControlRow& row = Find(name);
    if (row.kind != ControlKind::Text)
        Misuse(name + " is no text field");
    if (!row.leave)
        return {};
    return run([&] { row.leave(session_); });
}

ActionOutcome SessionControls::step(const std::string& spinner, int delta)
{
    const SpinnerRow& row = FindSpinnerRow(spinner);
    const ControlRow& edit = Find(row.edit);
    if (edit.panel && !Shown(session_, Find(edit.panel)).visible)
        Misuse(std::string(row.name) + " is hidden now: " + edit.panel + " does not show");
    const std::string text = spinnerModel(row).step(Shown(session_, edit).text, delta);
    return run([&] { edit.set(session_, text); });
}

SpinnerModel& SessionControls::spinnerModel(const SpinnerRow& row)
{
    return spinners_[static_cast<std::size_t>(&row - SpinnerRows().data())];
}

const char* SessionControls::editOf(const std::string& spinner) const
{
    return FindSpinnerRow(spinner).edit;
}

TabSnapshot SessionControls::snapshot(TabId tab) const
{
    return Snapshot(session_, tab);
}

TabSnapshot Snapshot(const Session& session, TabId tab)
{
    TabSnapshot snapshot;
    snapshot.tab = tab;
    snapshot.faces = session.dice.faceCounts();
    for (const ControlRow& row : ControlRows()) {
        if (row.tab == tab && row.show)
            snapshot.controls.push_back(Shown(session, row));
    }
    RankWrites(snapshot.controls);
    return snapshot;
}

TabId SessionControls::tabOf(const std::string& name) const
{
    return Find(name).tab;
}

ControlKind SessionControls::kindOf(const std::string& name) const
{
    return Find(name).kind;
}

} // namespace talvex::tabs
