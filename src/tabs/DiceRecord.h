// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The writer of a dice record (RecordFormat.h), fed by a front end as its
// sealed session goes on: each action as the player did it, with what it
// showed.

#include "tabs/ActionOutcome.h"
#include "tabs/RecordStep.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::tabs {

class DiceRecord {
public:
    // Starts the record again for a session sealed by `phrase` (trimmed as
    // SealingPhrase does) that reads numbers with `separator`. Throws
    // PhraseRefused for a phrase that cannot seal, std::invalid_argument for
    // a separator other than "." and ",".
    void begin(std::string_view phrase, const std::string& separator);

    // Adds `step`, done, with the error boxes of its `outcome` and, after a
    // press, `resultsText`: what Copy Results then gives for the button's tab
    // (CopyResultsText). Throws std::logic_error before begin(),
    // std::invalid_argument for a step no record can hold (a name of other
    // characters, a position or delta out of range, text that is not UTF-8),
    // std::length_error where the record would pass a limit of RecordFormat.h;
    // the record is then as before.
    //
    // A text set into the field the action before set too, which showed no
    // error box, takes that action's place: the field's change runs on its
    // text alone, so the record reads as the player's entry rather than a
    // line a keystroke.
    void add(const RecordStep& step, const ActionOutcome& outcome, std::string_view resultsText);

    // Throws as add() would for `step` before anything is done, for a front
    // end to refuse an action the record could not hold: a step no record
    // can hold, or a record full to within its last megabyte.
    void checkRoom(const RecordStep& step) const;

    // The record so far: lines ending in LF; empty before begin().
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int actions_ = 0;
    // The last action, where it is a text set with no error box, and where
    // its line starts: the next text set into its field replaces it.
    std::optional<RecordStep> lastText_;
    std::size_t lastTextAt_ = 0;
};

// The lines of a results text as a record holds them: none for "".
std::vector<std::string> ResultLines(std::string_view resultsText);

// The error boxes of `outcome`, in the order shown.
std::vector<std::string> ErrorLines(const ActionOutcome& outcome);

// `step`'s line in a record, and the lines that follow it for these errors
// and results, without line ends. Throws as DiceRecord::add does for a step
// or text no record can hold, but for the length of a line.
std::string StepLine(const RecordStep& step);
std::vector<std::string> ShownLines(const std::vector<std::string>& errors, const std::vector<std::string>& results);

} // namespace talvex::tabs
