// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Stats tab's one control: the count of every die face rolled.
#include "tabs/TableBuilder.h"

namespace talvex::tabs {

void AddStatsControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners)
{
    TableBuilder<StatsTab> t(rows, spinners, TabId::Stats, &Session::stats);
    ControlRow& counts = t.other("memoDiceStats", "diceCounts", ControlKind::Lines);
    counts.show = [](const Session& s, ControlSnapshot& shown) { shown.lines = s.stats.lines(); };
}

} // namespace talvex::tabs
