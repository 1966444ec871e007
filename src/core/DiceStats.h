#pragma once

#include "Dice.h"

#include <string>
#include <vector>

namespace talvex {

// The seven lines of the Stats tab: "face : count : share%" for faces 1 to 6,
// then "Total Rolls : n". Shares have one decimal, exact halves rounded up
// (1 of 16 is 6.3%), written with `decimalSeparator`.
std::vector<std::string> DiceStatsLines(const FaceCounts& counts, const std::string& decimalSeparator = ".");

} // namespace talvex
