// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// One action of a dice record (RecordFormat.h): what the player did to which
// control, as the session's controls take it.

#include "tabs/ActionOutcome.h"

#include <string>

namespace talvex::tabs {

class SessionControls;

enum class RecordVerb { Text, Item, Caption, Box, Step, Leave, Press };

struct RecordStep {
    RecordVerb verb = RecordVerb::Press;
    std::string name;     // the control's name
    std::string text;     // Text: the field's text; Caption: the item's caption
    int number = 0;       // Item: the position; Step: the delta
    bool checked = false; // Box

    bool operator==(const RecordStep&) const = default;
};

RecordStep TextStep(std::string name, std::string text);
RecordStep ItemStep(std::string name, int position);
RecordStep CaptionStep(std::string name, std::string caption);
RecordStep BoxStep(std::string name, bool checked);
RecordStep SpinStep(std::string spinner, int delta);
RecordStep LeaveStep(std::string name);
RecordStep PressStep(std::string name);

// The verb as a record spells it: "text", "item", ...
const char* VerbWord(RecordVerb verb);

// Does `step` on `controls`, as the player did it. Throws ControlMisuse where
// the controls have no such control, or it cannot take that action now.
ActionOutcome PlayStep(SessionControls& controls, const RecordStep& step);

} // namespace talvex::tabs
