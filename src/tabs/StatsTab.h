// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <string>
#include <vector>

namespace talvex::tabs {

class SessionDice;
class NumberFormat;

// The Stats tab: the count of every face rolled since start-up.
class StatsTab {
public:
    StatsTab(const SessionDice& dice, const NumberFormat& numbers) : dice_(dice), numbers_(numbers) {}

    // "Total Rolls : 0" alone until the first die; then a line per face,
    // "face : count : share%", and the total.
    std::vector<std::string> lines() const;

private:
    const SessionDice& dice_;
    const NumberFormat& numbers_;
};

} // namespace talvex::tabs
