// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The ground combat tables: the odds columns of each terrain and the combat
// results by modified combat roll and odds column. Constant data, read-only.

#include "core/tables/Terrain.h"

#include <array>
#include <cstdint>

namespace talvex {

inline constexpr int kOddsColumnCount = 13;
inline constexpr int kCombatRowCount = 15;

// One row per Terrain, in its order; the 13 entries are
// the smallest odds numbers (n for n:1, -n for 1:n) that reach columns 1..13.
using OddsThresholdRow = std::array<std::int32_t, kOddsColumnCount>;
extern const std::array<OddsThresholdRow, kTerrainCount> OddsColumnThresholds;

// One cell of the combat results. A 0 in the first five fields means nothing
// of that kind; only DefenderDG == 1 marks the defender DG.
struct CombatResult {
    std::int32_t AttackerLoss;
    std::int32_t AttackerOption;
    std::int32_t DefenderLoss;
    std::int32_t DefenderOption;
    std::int32_t Exploit; // reported on the attacker's side
    std::int32_t DefenderDG;

    friend bool operator==(const CombatResult&, const CombatResult&) = default;
};

// Row r (1..15) is the modified combat roll, column k (1..13) the odds
// column: CombatResultsTable[r - 1][k - 1]; CombatResultAt reads it checked.
using CombatResultRow = std::array<CombatResult, kOddsColumnCount>;
extern const std::array<CombatResultRow, kCombatRowCount> CombatResultsTable;

// The cell of row r (1..15) and column k (1..13); any other row or column
// throws InternalError.
const CombatResult& CombatResultAt(int row, int column);

} // namespace talvex
