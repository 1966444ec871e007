// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/StatsTab.h"

#include "core/dice/DiceStats.h"
#include "tabs/NumberFormat.h"
#include "tabs/SessionDice.h"

#include <numeric>

namespace talvex::tabs {

// Builds the tab's text afresh from the session's face counts on each call, holding only
// references, so the dice and number format must outlive it.
std::vector<std::string> StatsTab::lines() const
{
    const FaceCounts& counts = dice_.faceCounts();
    if (std::accumulate(counts.begin(), counts.end(), std::int64_t{0}) == 0)
        return {"Total Rolls : 0"};
    return DiceStatsLines(counts, numbers_.decimalSeparator());
}

} // namespace talvex::tabs
