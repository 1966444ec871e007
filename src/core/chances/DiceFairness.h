// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"
#include "core/dice/Dice.h"

namespace talvex {

// How fair the dice have been: Pearson's chi-square statistic of the six face
// counts against equal shares, and the chance that fair dice give counts at
// least this uneven (the upper tail of chi-square with 5 degrees of freedom).
struct DiceFairness {
    std::uint64_t total = 0;
    double chiSquare = 0;
    double pValue = 1; // 1 when no die has been rolled
};

DiceFairness JudgeDiceFairness(const FaceCounts& counts);

// The upper tail Q(x) of chi-square with 5 degrees of freedom, in closed form
// (odd degrees of freedom need no series).
double ChiSquareTail5(double x);

// The Stats section: the statistic, the chance, and a sentence saying what it
// means for a player.
ChanceReport StatsChances(const FaceCounts& counts);

} // namespace talvex
