// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"

#include <string>
#include <vector>

namespace talvex {

// The seven lines of the Stats tab: "face : count : share%" for faces 1 to 6,
// then "Total Rolls : n". Shares have one decimal, exact halves rounded up
// (1 of 16 is 6.3%), written with `decimalSeparator`. Counts and total are
// exact for any counts whose total stays within 2^64 - 1; a negative count or
// a larger total throws InternalError.
std::vector<std::string> DiceStatsLines(const FaceCounts& counts, const std::string& decimalSeparator = ".");

} // namespace talvex
