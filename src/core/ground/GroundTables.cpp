// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/ground/GroundTables.h"

#include "core/errors/InternalError.h"

namespace talvex {

// One row per terrain: the thresholds of odds columns 1..13.
// clang-format off
const std::array<OddsThresholdRow, kTerrainCount> OddsColumnThresholds{{
    /* Open        */ {{-5, -4, -3, -2,  1,  2,  3,  4,  5,  7,  9, 11, 13}},
    /* Close       */ {{-4, -3, -2,  1,  2,  3,  4,  6,  8, 10, 12, 15, 18}},
    /* Very Close  */ {{-3, -2,  1,  2,  3,  4,  6,  9, 12, 15, 18, 21, 24}},
    /* Extr. Close */ {{-2,  1,  2,  3,  4,  8, 12, 16, 20, 28, 36, 44, 52}},
}};
// clang-format on

namespace {

// The eleven results that occur, named attacker_defender: L loss, o option,
// e exploit, DG the defender DG, x nothing. Fields in order: AttackerLoss,
// AttackerOption, DefenderLoss, DefenderOption, Exploit, DefenderDG.
constexpr CombatResult L2_x{2, 0, 0, 0, 0, 0};
// The fields do not follow the name's order. The attacker's loss and option come first, then the
// defender's two, and only then Exploit and DefenderDG, so this result fills just the first two.
constexpr CombatResult L1o1_x{1, 1, 0, 0, 0, 0};
constexpr CombatResult L1o1_o1{1, 1, 0, 1, 0, 0};
constexpr CombatResult L1_o1{1, 0, 0, 1, 0, 0};
constexpr CombatResult L1_L1o1{1, 0, 1, 1, 0, 0};
constexpr CombatResult o1_o1{0, 1, 0, 1, 0, 0};
constexpr CombatResult o1_L1o1{0, 1, 1, 1, 0, 0};
// Named on the attacker's side, the exploit 4 still goes into the fifth field, behind the
// defender's loss 1 and option 2.
constexpr CombatResult o1e4_L1o2{0, 1, 1, 2, 4, 0};
constexpr CombatResult e4_L1o2{0, 0, 1, 2, 4, 0};
// Along a row of the table Exploit falls from 4 to 3 to 2 as the columns go right, so a larger
// number does not mark a result further right. DefenderDG is a flag and must be exactly 1.
constexpr CombatResult e3_L2o2DG{0, 0, 2, 2, 3, 1};
constexpr CombatResult e2_L2o3DG{0, 0, 2, 3, 2, 1};

} // namespace

// Rows: the modified combat roll 1..15; columns: odds columns 1..13.
// clang-format off
const std::array<CombatResultRow, kCombatRowCount> CombatResultsTable{{
    /*  1 */ {{L2_x,      L2_x,      L2_x,      L2_x,      L2_x,      L2_x,      L2_x,      L1o1_x,    L1o1_o1,   L1o1_o1,   L1_o1,     L1_o1,     L1_L1o1}},
    /*  2 */ {{L2_x,      L2_x,      L2_x,      L2_x,      L2_x,      L2_x,      L1o1_x,    L1o1_o1,   L1o1_o1,   L1_o1,     L1_o1,     o1_L1o1,   o1_L1o1}},
    /*  3 */ {{L2_x,      L2_x,      L2_x,      L2_x,      L2_x,      L1o1_x,    L1o1_o1,   L1o1_o1,   L1_o1,     L1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1}},
    /*  4 */ {{L2_x,      L2_x,      L2_x,      L2_x,      L1o1_x,    L1o1_o1,   L1o1_o1,   L1_o1,     L1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1e4_L1o2}},
    /*  5 */ {{L2_x,      L2_x,      L2_x,      L1o1_x,    L1o1_o1,   L1o1_o1,   L1_o1,     L1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2}},
    /*  6 */ {{L2_x,      L2_x,      L1o1_x,    L1o1_o1,   L1o1_o1,   L1_o1,     L1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1,   e4_L1o2,   e4_L1o2}},
    /*  7 */ {{L1o1_x,    L1o1_x,    L1o1_o1,   L1o1_o1,   L1o1_o1,   L1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2,   e3_L2o2DG}},
    /*  8 */ {{L1o1_x,    L1o1_o1,   L1o1_o1,   L1o1_o1,   L1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2,   e4_L1o2,   e3_L2o2DG}},
    /*  9 */ {{L1o1_o1,   L1o1_o1,   L1o1_o1,   L1_o1,     o1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2,   e4_L1o2,   e3_L2o2DG, e3_L2o2DG}},
    /* 10 */ {{L1o1_o1,   L1o1_o1,   L1_o1,     o1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2,   e4_L1o2,   e3_L2o2DG, e3_L2o2DG, e2_L2o3DG}},
    /* 11 */ {{L1o1_o1,   L1_o1,     o1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1,   e4_L1o2,   e4_L1o2,   e3_L2o2DG, e3_L2o2DG, e3_L2o2DG, e2_L2o3DG}},
    /* 12 */ {{L1o1_o1,   o1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2,   e3_L2o2DG, e3_L2o2DG, e3_L2o2DG, e2_L2o3DG, e2_L2o3DG}},
    /* 13 */ {{o1_o1,     o1_o1,     o1_L1o1,   o1_L1o1,   o1_L1o1,   o1e4_L1o2, e4_L1o2,   e3_L2o2DG, e3_L2o2DG, e3_L2o2DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG}},
    /* 14 */ {{o1_o1,     o1_L1o1,   o1_L1o1,   o1e4_L1o2, o1e4_L1o2, e4_L1o2,   e3_L2o2DG, e3_L2o2DG, e3_L2o2DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG}},
    /* 15 */ {{o1_L1o1,   o1_L1o1,   o1e4_L1o2, o1e4_L1o2, e4_L1o2,   e3_L2o2DG, e3_L2o2DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG, e2_L2o3DG}},
}};
// clang-format on

const CombatResult& CombatResultAt(int row, int column)
{
    // CheckedPosition takes both bounds as valid and returns the distance from the lower one: row
    // 1 becomes 0 and row 15 becomes 14. The row is checked first, so with two bad arguments the
    // error names the row.
    const std::size_t r = CheckedPosition("CombatResultAt", "row", row, 1, kCombatRowCount);
    // This is the column number, not the odds. Odds of 6:1 in Open terrain belong to column 9,
    // because they reach its threshold 5 but not the 7 of column 10.
    const std::size_t k = CheckedPosition("CombatResultAt", "column", column, 1, kOddsColumnCount);
    // std::array's operator[] checks nothing itself, so the two positions above are what keep this
    // read inside the table. Row 7 and column 7 read [6][6], which is o1_o1: option 1 for each
    // side and no losses. The reference points into constant static data, so callers may keep it.
    return CombatResultsTable[r][k];
}

} // namespace talvex
