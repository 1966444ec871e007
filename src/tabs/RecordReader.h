// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Reads a dice record (RecordFormat.h) that may come from anyone: edited,
// cut short, or made to harm. Whatever it holds, reading ends quickly with
// its contents or with the line that is wrong.

#include "tabs/RecordStep.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::tabs {

// One action of a record and what it showed.
struct RecordedAction {
    int line = 0; // the action's line in the record, from 1 as an editor counts
    RecordStep step;
    std::vector<std::string> errors;  // its "!" lines' messages
    std::vector<std::string> results; // its "|" lines' texts
};

struct RecordContents {
    std::string phrase;    // as it seals the session
    std::string separator; // "." or ","
    std::vector<RecordedAction> actions;
};

// A text that is no dice record this program reads. what() names the line:
// "line 7: no action "jump"..."; line() is 0 for a fault of the whole text.
class RecordUnreadable : public std::runtime_error {
public:
    RecordUnreadable(int line, const std::string& why);
    int line() const { return line_; }

private:
    int line_;
};

// The contents of the record `text`; throws RecordUnreadable. The control
// names are not looked up here: a session does that when it replays them.
RecordContents ReadRecord(std::string_view text);

} // namespace talvex::tabs
