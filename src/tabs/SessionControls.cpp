// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionControls.h"

#include "core/dice/PhraseSeed.h"
#include "core/errors/ErrorBox.h"
#include "tabs/ResultsCopy.h"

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
    // A row without a show function keeps ControlSnapshot's defaults beyond its name and kind, and
    // CheckReachable then judges it by those.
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
    // Pointers into `controls`, so the vector must not grow or be reordered until the ranks are
    // written back.
    std::vector<ControlSnapshot*> written;
    for (ControlSnapshot& shown : controls)
        if (shown.kind == ControlKind::Field && shown.written != 0)
            written.push_back(&shown);
    std::sort(written.begin(), written.end(),
              [](const ControlSnapshot* a, const ControlSnapshot* b) { return a->written < b->written; });
    // Ranks start at 1, as 0 means never written: stamps 0, 57 and 12 become 0, 2 and 1.
    std::uint64_t order = 0;
    for (ControlSnapshot* shown : written)
        shown->written = ++order;
}

// The record's step for setting `row` to `value`; none where the value is
// not of the row's kind (setting it is a misuse, and records nothing).
std::optional<RecordStep> SetStep(const Session& session, const ControlRow& row, const ControlValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    const auto* position = std::get_if<int>(&value);
    const auto* checked = std::get_if<bool>(&value);
    switch (row.kind) {
    case ControlKind::Text:
        return text ? std::optional(TextStep(row.name, *text)) : std::nullopt;
    case ControlKind::Box:
        return checked ? std::optional(BoxStep(row.name, *checked)) : std::nullopt;
    case ControlKind::List:
        if (text)
            return CaptionStep(row.name, *text);
        // Where the items are fixed, a position is recorded as the caption it stands for. A
        // position outside the list, or in a list whose items can change, is recorded as the
        // number itself.
        if (position && row.fixedItems) {
            const std::vector<std::string> items = Shown(session, row).lines;
            if (*position >= 0 && *position < static_cast<int>(items.size()))
                return CaptionStep(row.name, items[static_cast<std::size_t>(*position)]);
        }
        return position ? std::optional(ItemStep(row.name, *position)) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

// The callback keeps `this`, which holds because the class cannot be copied. It writes to
// carriedOn_ and calls shown_, so both are declared before session_ and are ready when the session
// is built.
SessionControls::SessionControls(std::uint32_t seed, NumberFormat numbers, CarryOnError carriedOn)
    : shown_(std::move(carriedOn)), session_(seed, std::move(numbers), [this](const std::exception_ptr& error) {
          carriedOn_.push_back(ErrorBoxText(ErrorMessage(error)));
          if (shown_)
              shown_(error);
      })
{
    startSpinners();
}

void SessionControls::startSpinners()
{
    // Built anew in the order of SpinnerRows(), which spinnerModel relies on, each from the text
    // its edit shows now.
    spinners_.clear();
    for (const SpinnerRow& row : SpinnerRows())
        spinners_.emplace_back(row, Shown(session_, Find(row.edit)).text);
}

void SessionControls::seal(std::string_view phrase, const std::string& separator)
{
    // A local record takes the phrase and separator first, so a refusal leaves the old record,
    // phrase and session untouched.
    DiceRecord record;
    record.begin(phrase, separator); // throws, for a phrase or separator it refuses, before anything changes
    phrase_ = SealingPhrase(phrase);
    session_.restart(SeedFromPhrase(phrase_), NumberFormat(separator));
    // The restart may have changed the edits' texts, so the spinners are set up from them again.
    startSpinners();
    record_ = std::move(record);
}

template <typename Action>
ActionOutcome SessionControls::recorded(const std::optional<RecordStep>& step, TabId tab, Action&& action)
{
    if (!record_ || !step)
        return run(std::forward<Action>(action));
    try {
        // Asked before the action runs, because dice once rolled cannot be taken back. On a
        // refusal the action does not run at all, and the caller gets the reason as the outcome's
        // error.
        record_->checkRoom(*step);
    } catch (const std::exception& refused) {
        return {ErrorBoxText(std::string("The sealed dice's record cannot hold this: ") + refused.what()), {}};
    }
    ActionOutcome outcome = run(std::forward<Action>(action));
    // Copied after the action, so the record holds the results this press produced; other steps
    // store an empty text. A ControlMisuse leaves run() by throwing, so it never gets here and is
    // not recorded.
    record_->add(*step, outcome, step->verb == RecordVerb::Press ? CopyResultsText(session_, tab) : std::string());
    return outcome;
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
        // A ControlMisuse is the caller's mistake and goes on to the caller, with the errors
        // collected so far dropped. Anything else thrown becomes the outcome's error text, next to
        // the errors the action carried on after.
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
    // SetStep is evaluated before the action runs, so a list position gets the caption it had when
    // the player picked it.
    return recorded(SetStep(session_, row, value), row.tab, [&] { row.set(session_, value); });
}

ActionOutcome SessionControls::press(const std::string& name)
{
    const ControlRow& row = Find(name);
    if (!row.press)
        Misuse(name + " is no button");
    CheckReachable(session_, row);
    return recorded(PressStep(row.name), row.tab, [&] { row.press(session_); });
}

ActionOutcome SessionControls::leave(const std::string& name)
{
    const ControlRow& row = Find(name);
    if (row.kind != ControlKind::Text)
        Misuse(name + " is no text field");
    // Without an exit check there is no action to run, and nothing is recorded either.
    if (!row.leave)
        return {};
    return recorded(LeaveStep(row.name), row.tab, [&] { row.leave(session_); });
}

ActionOutcome SessionControls::step(const std::string& spinner, int delta)
{
    const SpinnerRow& row = FindSpinnerRow(spinner);
    const ControlRow& edit = Find(row.edit);
    if (edit.panel && !Shown(session_, Find(edit.panel)).visible)
        Misuse(std::string(row.name) + " is hidden now: " + edit.panel + " does not show");
    // The spinner moves only once the record, if any, has taken the step.
    return recorded(SpinStep(row.name, delta), row.tab,
                    [&] { edit.set(session_, spinnerModel(row).step(Shown(session_, edit).text, delta)); });
}

SpinnerModel& SessionControls::spinnerModel(const SpinnerRow& row)
{
    // The index is the row's distance from the start of the table, so the third row gives 2. `row`
    // must be a reference into SpinnerRows() itself; the address of a copy would give a
    // meaningless index.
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
    // The counts are the whole session's, not this tab's alone.
    snapshot.faces = session.dice.faceCounts();
    for (const ControlRow& row : ControlRows()) {
        if (row.tab == tab && row.show)
            snapshot.controls.push_back(Shown(session, row));
    }
    // Ranked once all the tab's controls are in, since the order is among these fields only.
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
