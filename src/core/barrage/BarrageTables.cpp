// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/barrage/BarrageTables.h"

namespace talvex {

// Unit and ship barrage: 11 columns.
// clang-format off
constexpr std::array<std::int32_t, 11> UnitBarrageColumns{1, 2, 3, 5, 8, 12, 17, 25, 41, 69, 117};
// One cost per threshold, matched by position. The array length is fixed at 11, so a forgotten
// entry would still compile and read as a cost of 0.
constexpr std::array<std::int32_t, 11> UnitBarrageCosts{1, 1, 2, 2, 2, 3, 3, 4, 5, 8, 10};
// Each label restates two thresholds: column 4 starts at 5 and column 5 at 8, hence "5-7".
// Changing a threshold therefore means rewriting its own label and the one before it.
constexpr std::array<std::string_view, 11> UnitBarrageLabels{
    "1 or less", "2", "3-4", "5-7", "8-11", "12-16", "17-24", "25-40", "41-68", "69-116", "117+"};
// A cell sits at (roll - 2) * 11 + (k - 1). A roll of 9 in column 6 gives 7 * 11 + 5 = 82, which
// holds code 3. The row count is derived from the grid's size, so rows must stay whole.
constexpr std::array<std::int32_t, std::size_t{11} * 11> UnitBarrageResults{
//  1  2  3  4  5  6  7  8  9 10 11       Barrage DR
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,   //  2
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2,   //  3
    0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2,   //  4
    0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2,   //  5
    0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3,   //  6
    0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 4,   //  7
    0, 0, 0, 0, 1, 1, 2, 2, 3, 4, 4,   //  8
    0, 0, 0, 1, 1, 3, 3, 3, 4, 4, 4,   //  9
    0, 0, 1, 1, 3, 3, 3, 4, 4, 4, 5,   // 10
    0, 1, 1, 3, 3, 3, 4, 4, 4, 5, 5,   // 11
    1, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6,   // 12
};
// clang-format on
constexpr BarrageTable UnitBarrage{UnitBarrageColumns, UnitBarrageCosts, UnitBarrageLabels, UnitBarrageResults, 2};

// Supply barrage: 8 columns.
// clang-format off
constexpr std::array<std::int32_t, 8> SupplyBarrageColumns{1, 2, 5, 9, 13, 25, 49, 63};
constexpr std::array<std::int32_t, 8> SupplyBarrageCosts{1, 1, 1, 2, 3, 4, 6, 8};
constexpr std::array<std::string_view, 8> SupplyBarrageLabels{
    "1", "2-4", "5-8", "9-12", "13-24", "25-48", "49-62", "63+"};
// For 10 points the column is 4, since 9 <= 10 < 13; a roll of 4 then reads position 3 * 8 + 3 =
// 27, which is 10 percent.
constexpr std::array<std::int32_t, std::size_t{6} * 8> SupplyBarrageResults{
//  1   2   3   4   5   6   7   8      roll
    0,  0,  0,  0,  5,  5, 10, 10,  // 1
    0,  0,  0,  5,  5, 10, 10, 15,  // 2
    0,  0,  5,  5, 10, 10, 15, 20,  // 3
    0,  5,  5, 10, 10, 15, 20, 25,  // 4
    5,  5, 10, 10, 15, 20, 25, 30,  // 5
    5, 10, 10, 15, 20, 25, 30, 30,  // 6
};
// clang-format on
constexpr BarrageTable SupplyBarrage{SupplyBarrageColumns, SupplyBarrageCosts, SupplyBarrageLabels,
                                     SupplyBarrageResults, 1};

// Facility barrage: 6 columns.
// clang-format off
constexpr std::array<std::int32_t, 6> FacilityBarrageColumns{1, 5, 11, 21, 41, 81};
constexpr std::array<std::int32_t, 6> FacilityBarrageCosts{1, 1, 2, 4, 6, 8};
constexpr std::array<std::string_view, 6> FacilityBarrageLabels{"1-4", "5-10", "11-20", "21-40", "41-80", "81+"};
// Cells add up FacilityBit flags: 6 is 2 + 4, 20 is 4 + 16 and 24 is 8 + 16. A 1 stands alone, for
// nothing.
constexpr std::array<std::int32_t, std::size_t{6} * 6> FacilityBarrageResults{
//  1   2   3   4   5   6      roll
    1,  1,  1,  1,  2,  6,  // 1
    1,  1,  1,  2,  4, 20,  // 2
    1,  1,  2,  4, 20, 20,  // 3
    1,  2,  4, 20, 20, 24,  // 4
    2,  4, 20, 24, 24, 24,  // 5
   20, 20, 20, 24, 24, 24,  // 6
};
// clang-format on
constexpr BarrageTable FacilityBarrage{FacilityBarrageColumns, FacilityBarrageCosts, FacilityBarrageLabels,
                                       FacilityBarrageResults, 1};

const BarrageTable& BarrageTableOfTarget(BarrageTarget target)
{
    // Entries follow the order of BarrageTarget's enumerators, so reordering that enum means
    // reordering this list. A new enumerator raises kValueCount, and without an entry here its
    // slot would be a null pointer.
    static constexpr std::array<const BarrageTable*, kValueCount<BarrageTarget>> kTables{
        &UnitBarrage, &UnitBarrage, &SupplyBarrage, &FacilityBarrage};
    return *kTables[ValuePosition("BarrageTableOfTarget", "target type", target)];
}

} // namespace talvex
