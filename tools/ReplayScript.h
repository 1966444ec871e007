// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The script of control actions that every front end replays
// (tests/replay/actions.txt): a step a line, "VERB NAME VALUE", the value
// being the rest of the line; blank lines and lines starting with '#' are
// comments.

#include <stdexcept>
#include <string>
#include <vector>

namespace talvex::replay {

enum class Verb {
    Session, // NAME the dice's seed, VALUE the decimal separator
    Text,    // a text field's text
    Item,    // a list's item by position
    Caption, // a list's item by caption
    Box,     // a check box: "true" or "false"
    Press,   // a button pressed
    Leave,   // a field left
    Tab,     // NAME a tab: a click on it
    Cycle,   // NAME "next" or "previous": the window's key for that tab
    Chances, // NAME a tab: its chances
};

struct Step {
    int line = 0; // from 1, as an editor counts
    Verb verb = Verb::Session;
    std::string name;
    std::string value;
    std::string source; // the line as written

    // The value of an Item step; of a Box step; how far a Cycle step moves.
    int position() const;
    bool ticked() const;
    int cycleBy() const;
};

// A line that is no step, named by its number.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The steps of the script at `path`, in order; throws ScriptError for a file
// that cannot be read or a line that is no step.
std::vector<Step> ReadScript(const std::string& path);

} // namespace talvex::replay
