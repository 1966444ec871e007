// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/RecordCheck.h"

#include "core/dice/PhraseSeed.h"
#include "core/errors/QuotedText.h"
#include "tabs/DiceRecord.h"
#include "tabs/RecordReader.h"
#include "tabs/ResultsCopy.h"
#include "tabs/SessionControls.h"

#include <cstddef>
#include <vector>

namespace talvex::tabs {
namespace {

// Checks a dice record by doing it again: the text is read, a new session is seeded from its
// phrase, and the recorded actions are played on it in order. After each action the lines it shows
// are compared with the recorded ones, and the check ends at the first action that differs. The
// session carries its state from one action to the next, so none can be skipped. An unreadable
// text or an action the session refuses comes back as a RecordCheck, not as an exception.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// A line of the difference in the message: quoted and cut short, as an
// error box quotes a typed text.
std::string Quoted(const std::vector<std::string>& lines, std::size_t at)
{
    return at < lines.size() ? QuoteTypedText(lines[at]) : "nothing more";
}

RecordCheck Differs(const RecordedAction& action, std::string expected, std::string recorded, const std::string& why)
{
    RecordCheck check;
    check.verdict = RecordVerdict::Differs;
    check.step = action.line;
    check.expected = std::move(expected);
    check.recorded = std::move(recorded);
    // The action's line is the record's own: its name and value are short.
    std::string step = StepLine(action.step);
    // Only a step line above the limit is put in quotes; a shorter one stands as written.
    if (step.size() > kQuotedTextLimit)
        step = QuoteTypedText(step);
    check.message = "Line " + std::to_string(action.line) + " (" + step + "): " + why + ".";
    return check;
}

} // namespace

RecordCheck CheckRecord(std::string_view text)
{
    RecordContents record;
    try {
        record = ReadRecord(text);
    } catch (const RecordUnreadable& unreadable) {
        // The verdict needs no setting here: a new RecordCheck starts as Unreadable with ok false.
        RecordCheck check;
        check.step = unreadable.line();
        check.message = std::string("The record cannot be read: ") + unreadable.what() + ".";
        return check;
    }

    SessionControls controls(SeedFromPhrase(record.phrase), record.separator);
    for (const RecordedAction& action : record.actions) {
        ActionOutcome outcome;
        try {
            outcome = PlayStep(controls, action.step);
        } catch (const ControlMisuse& misuse) {
            // A refused action has no outcome to compare, so the refusal's own text takes the
            // place of the expected lines.
            return Differs(action, misuse.what(), Joined(ShownLines(action.errors, action.results)),
                           std::string("the session cannot do this: ") + misuse.what());
        }
        const std::vector<std::string> errors = ErrorLines(outcome);
        // For other verbs the list stays empty, which matches the reader: it accepts "|" lines
        // after a press only.
        const std::vector<std::string> results = action.step.verb == RecordVerb::Press ? ResultLines(
                                                     CopyResultsText(controls, controls.tabOf(action.step.name)))
                                                                                       : std::vector<std::string>{};
        if (errors == action.errors && results == action.results)
            continue;
        const std::vector<std::string> expected = ShownLines(errors, results);
        const std::vector<std::string> recorded = ShownLines(action.errors, action.results);
        // Finds the first line where the lists part. If the record has 2 lines that equal the
        // first 2 of 3 expected, the loop ends with at = 2, and Quoted says "nothing more" for the
        // record's side.
        std::size_t at = 0;
        while (at < expected.size() && at < recorded.size() && expected[at] == recorded[at])
            ++at;
        return Differs(action, Joined(expected), Joined(recorded),
                       "the dice give " + Quoted(expected, at) + ", the record says " + Quoted(recorded, at));
    }

    // Also reached by a record without actions, whose message then says "0 actions".
    RecordCheck check;
    check.verdict = RecordVerdict::Holds;
    check.ok = true;
    const std::size_t actions = record.actions.size();
    check.message = "The record holds: " + std::to_string(actions) + (actions == 1 ? " action" : " actions")
                    + ", every result follows from the phrase.";
    return check;
}

} // namespace talvex::tabs
