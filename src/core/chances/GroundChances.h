// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"
#include "core/ground/GroundCombat.h"

namespace talvex {

// The inputs of "Resolve Combat" once read: the odds ratio of the two
// factors (GroundOddsRatio), the ratings, the terrain and the overrun box.
struct GroundChanceInputs {
    float ratio = 1.0f;
    GroundRatings ratings{3, 3, 0};
    Terrain terrain = Terrain::Open;
    bool overrun = false;
};

// Sections "Losses", "Expected steps lost", "Result", "Odds and columns",
// "Surprise" and "Column shift", in that order (what happens to each side
// first), from RollSurprise, RollCombat and LookUpGroundCombat over every way
// their five dice can fall. Odds beyond the 64-bit range stop the look-up
// after the dice, whatever they show: the result section then holds that
// message as its error, followed only by what is shown before the stop, the
// surprise and the column shift.
ChanceReport GroundChances(const GroundChanceInputs& in);

} // namespace talvex
