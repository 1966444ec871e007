// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/ResultLog.h"

namespace talvex::tabs {

class SessionDice;

// The Turn tab: the turn-start rolls, each a line of its log.
class TurnTab {
public:
    explicit TurnTab(SessionDice& dice) : dice_(dice) {}

    ResultLog log;

    // "Roll Initiative (2d6)": both sides' rolls (while the log shows dice),
    // then the winner.
    void rollInitiative();
    // "Roll Weather / Flight (11..66)".
    void rollWeatherFlight();
    // "Roll Reinforcements (2d6)".
    void rollReinforcements();

private:
    SessionDice& dice_;
};

} // namespace talvex::tabs
