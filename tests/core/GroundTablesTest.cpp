// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/ground/GroundTables.h"
#include "core/tables/ColumnIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <tuple>

using namespace talvex;

namespace {

using enum Terrain;

// Checks the constant tables behind ground combat as data, without rolling dice. The threshold
// rows are tested for their order and then through the column lookup, at odds on and around the
// boundaries. The results table is tested twice: by how often each distinct record occurs, and by
// the record at chosen positions. The two complement each other, since swapping two cells leaves
// the counts unchanged and a position check sees only its own cells.
int OddsColumn(Terrain terrain, std::int64_t odds)
{
    // The terrain's numeric value is the row index, so the rows must stand in the order of the
    // enumerators.
    const OddsThresholdRow& row = OddsColumnThresholds[static_cast<std::size_t>(terrain)];
    return ColumnIndex<std::int32_t>(std::span<const std::int32_t>(row), odds);
}

// Packs the six fields into a tuple, which brings the ordering std::map needs for its keys. The
// field order matches the braces used for the expected records.
auto Key(const CombatResult& r)
{
    return std::make_tuple(r.AttackerLoss, r.AttackerOption, r.DefenderLoss, r.DefenderOption, r.Exploit, r.DefenderDG);
}

} // namespace

// Strictly rising thresholds give each column its own starting odds. As none starts at -1 or 0,
// those odds stay in the column below 1: in Open both give 4, while 1 gives 5.
TEST(OddsColumnThresholds, RowsAscendAndSkipMinusOneAndZero)
{
    for (const OddsThresholdRow& row : OddsColumnThresholds) {
        // Starts at 1 because each threshold is compared with the one before it.
        for (std::size_t k = 1; k < row.size(); ++k)
            EXPECT_LT(row[k - 1], row[k]);
        for (const std::int32_t threshold : row) {
            EXPECT_NE(threshold, -1);
            EXPECT_NE(threshold, 0);
        }
    }
}

// Several cases sit on both sides of a boundary: in Close 17 gives column 12 and 18 gives 13.
// Below the first threshold the result is 0, and beyond the last it stays 13, even for the 64-bit
// extremes.
TEST(OddsColumnThresholds, ColumnsOfOddsNumbers)
{
    struct Case {
        Terrain terrain;
        std::int64_t odds;
        int column;
    };
    // clang-format off
    const Case cases[] = {
        {Open, 6, 9},       {Open, -6, 0},      {Open, 13, 13},     {Open, 1000, 13},  {Open, -1, 4},
        {Open, 0, 4},       {Open, 7, 10},      {Open, -5, 1},      {Open, 1, 5},      {Close, 6, 8},
        {Close, -1, 3},     {Close, 18, 13},    {Close, 17, 12},    {VeryClose, 24, 13}, {VeryClose, 8, 7}, {VeryClose, 2, 4},
        {VeryClose, -4, 0}, {ExtrClose, -2, 1}, {ExtrClose, -3, 0}, {ExtrClose, 52, 13}, {ExtrClose, 51, 12},
        {ExtrClose, 0, 1},  {ExtrClose, 7, 5},  {Open, INT64_MIN, 0}, {Open, INT64_MAX, 13},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(OddsColumn(c.terrain, c.odds), c.column)
            << "terrain " << static_cast<int>(c.terrain) << ", odds " << c.odds;
}

TEST(CombatResultsTable, HoldsElevenDistinctRecordsInTheirCellCounts)
{
    using Fields = decltype(Key(CombatResult{}));
    // The counts add up to 195, the 15 rows times 13 columns of the table. Changing a cell means
    // changing two counts here.
    const std::map<Fields, int> expected{
        {{2, 0, 0, 0, 0, 0}, 27}, // L2/-
        {{1, 1, 0, 0, 0, 0}, 9},  // L1o1/-
        {{1, 1, 0, 1, 0, 0}, 25}, // L1o1/o1
        {{1, 0, 0, 1, 0, 0}, 17}, // L1/o1
        {{1, 0, 1, 1, 0, 0}, 1},  // L1/L1o1
        {{0, 1, 0, 1, 0, 0}, 16}, // o1/o1
        {{0, 1, 1, 1, 0, 0}, 35}, // o1/L1o1
        {{0, 1, 1, 2, 4, 0}, 12}, // o1e4/L1o2
        {{0, 0, 1, 2, 4, 0}, 16}, // e4/L1o2
        {{0, 0, 2, 2, 3, 1}, 20}, // e3/L2o2DG
        {{0, 0, 2, 3, 2, 1}, 17}, // e2/L2o3DG
    };
    std::map<Fields, int> counted;
    for (const CombatResultRow& row : CombatResultsTable)
        for (const CombatResult& cell : row)
            ++counted[Key(cell)];
    // Comparing whole maps also catches a record that is not expected at all, since it would
    // appear as an extra key.
    EXPECT_EQ(counted, expected);
}

TEST(CombatResultsTable, CornersAndSingularCells)
{
    // Takes rows and columns counted from 1, as in the rules, and turns them into array indexes;
    // passing 0 would index outside the table.
    const auto cell = [](int row, int column) { return CombatResultsTable[row - 1][column - 1]; };
    EXPECT_EQ(cell(1, 1), (CombatResult{2, 0, 0, 0, 0, 0}));   // L2/-
    EXPECT_EQ(cell(15, 13), (CombatResult{0, 0, 2, 3, 2, 1})); // e2/L2o3DG
    EXPECT_EQ(cell(1, 13), (CombatResult{1, 0, 1, 1, 0, 0}));  // L1/L1o1: both sides lose
    EXPECT_EQ(cell(15, 1), (CombatResult{0, 1, 1, 1, 0, 0}));  // o1/L1o1
    EXPECT_EQ(cell(4, 13), (CombatResult{0, 1, 1, 2, 4, 0}));  // o1e4/L1o2
    EXPECT_EQ(cell(7, 13), (CombatResult{0, 0, 2, 2, 3, 1}));  // e3/L2o2DG
    EXPECT_EQ(cell(10, 4), (CombatResult{0, 1, 0, 1, 0, 0}));  // o1/o1
    EXPECT_EQ(cell(8, 1), (CombatResult{1, 1, 0, 0, 0, 0}));   // L1o1/-
    EXPECT_EQ(cell(1, 4), (CombatResult{2, 0, 0, 0, 0, 0}));   // L2/-
    EXPECT_EQ(cell(14, 5), (CombatResult{0, 1, 1, 2, 4, 0}));  // o1e4/L1o2
    EXPECT_EQ(cell(12, 13), (CombatResult{0, 0, 2, 3, 2, 1})); // e2/L2o3DG
}
