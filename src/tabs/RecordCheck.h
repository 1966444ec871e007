// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The check of a dice record (RecordFormat.h): its actions replayed on a new
// session sealed by its phrase, each showing what the record says it showed.

#include <string>
#include <string_view>

namespace talvex::tabs {

enum class RecordVerdict {
    Holds,      // every result follows from the phrase and the actions
    Differs,    // an action shows other than the record says
    Unreadable, // the text is no record this program reads
};

struct RecordCheck {
    RecordVerdict verdict = RecordVerdict::Unreadable;
    bool ok = false; // it holds
    // Differs: the record's line of the first action that shows other than
    // it says. Unreadable: the line that cannot be read (0 for the whole
    // text). Holds: 0.
    int step = 0;
    // Differs: the lines that action shows and those the record holds for
    // it, as a record writes them, joined by "\n". Where the session cannot
    // do the action at all (no such control, or none it can reach then),
    // `expected` says so instead.
    std::string expected;
    std::string recorded;
    // One line for a person: "The record holds: 12 actions, every result
    // follows from the phrase.", "Line 9 (press NAME): the dice
    // give ..., the record says ...", "The record cannot be read: line 7: ...".
    std::string message;
};

RecordCheck CheckRecord(std::string_view text);

} // namespace talvex::tabs
