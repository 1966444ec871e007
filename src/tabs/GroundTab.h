// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/GroundChances.h"
#include "core/tables/Terrain.h"
#include "tabs/ResultField.h"

#include <string>

namespace talvex::tabs {

class SessionDice;
class NumberFormat;

// What the player edits on the Ground tab, as start-up and "Reset Combat"
// leave it: the factors and ratings as typed or spun.
struct GroundInputs {
    std::string attackerFactors = "1";
    std::string attackerRating = "3";
    std::string defenderFactors = "1";
    std::string defenderRating = "3";
    std::string hedgehog = "0";
    Terrain terrain = Terrain::Open;
    bool overrun = false;
};

// The Ground tab: ground combat with surprise.
class GroundTab {
public:
    GroundTab(SessionDice& dice, const NumberFormat& numbers);

    GroundInputs inputs;

    // What it shows.
    ResultField surprise;     // green for the attacker's columns, red for the defender's, grey for "none"
    ResultField attacker;     // green or red
    ResultField defender;     // green or red
    ResultField surpriseRoll; // "Surprise DR (Original/Modified)"
    ResultField odds;         // "Combat Odds"
    ResultField column;       // "Column (Original/Final)"
    ResultField combatRoll;   // "Combat DR (Original/Modified)"

    // "Resolve Combat": the factors and their ratio, then the ratings (a
    // field it cannot read stops it before any die), the surprise roll and
    // the combat roll, each shown at once; rounding the odds can then stop
    // it with both rolls shown.
    void resolveCombat();
    // "Reset Combat": every input back to its start, every result cleared.
    void resetCombat();

    // The inputs "Resolve Combat" reads, read as it reads them, without its
    // dice: throws where it would stop before them.
    GroundChanceInputs chanceInputs() const;
    // The inputs in words, as the player set them.
    std::string inputsText() const;

private:
    SessionDice& dice_;
    const NumberFormat& numbers_;
};

} // namespace talvex::tabs
