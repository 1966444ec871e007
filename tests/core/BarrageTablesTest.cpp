// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/barrage/BarrageTables.h"
#include "core/numbers/NumberReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace talvex;

namespace {

// Pins down the three barrage tables themselves, then the lookups that lead from points to a
// column and from a target to its table. A short list of expected sizes drives the structural
// checks. The contents are flattened to strings, so a whole table is compared at once and the
// failure text shows both versions. Columns are numbered from 1, and column 0 stands for points
// below the first threshold.
struct TableShape {
    const char* name;
    const BarrageTable* table;
    int columns;
    int firstRoll;
    int lastRoll;
};

const TableShape kShapes[] = {
    {"unit", &UnitBarrage, 11, 2, 12},
    {"supply", &SupplyBarrage, 8, 1, 6},
    {"facility", &FacilityBarrage, 6, 1, 6},
};

} // namespace

TEST(BarrageTables, EveryTableHasTheCommonShape)
{
    for (const TableShape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const BarrageTable& t = *s.table;
        EXPECT_EQ(t.columnCount(), s.columns);
        EXPECT_EQ(t.costs.size(), t.columns.size());
        EXPECT_EQ(t.labels.size(), t.columns.size());
        EXPECT_EQ(t.firstRoll, s.firstRoll);
        EXPECT_EQ(t.lastRoll(), s.lastRoll);
        // Catches a grid with a missing or extra entry: the unit table has 11 columns and the 11
        // rolls from 2 to 12, which makes 121 results.
        EXPECT_EQ(t.results.size(), static_cast<std::size_t>(s.columns * (s.lastRoll - s.firstRoll + 1)));
        EXPECT_EQ(t.threshold(1), 1);
        // Thresholds must rise strictly because the column is found by comparing the points with
        // them; of two equal ones, the lower column could never be chosen.
        for (int k = 2; k <= t.columnCount(); ++k)
            EXPECT_LT(t.threshold(k - 1), t.threshold(k)) << "column " << k;
        // Nine characters is the limit because the column list pads labels to ten; a longer one
        // would leave no space before its cost.
        for (int k = 1; k <= t.columnCount(); ++k)
            EXPECT_LE(t.label(k).size(), 9u) << "column " << k;
    }
}

TEST(BarrageTables, ColumnsLabelsAndCostsAsPrinted)
{
    // Threshold, label and cost of every column, in one string per table.
    auto describe = [](const BarrageTable& t) {
        std::string s;
        for (int k = 1; k <= t.columnCount(); ++k)
            s += std::to_string(t.threshold(k)) + ":" + std::string(t.label(k)) + ":" + std::to_string(t.cost(k)) + " ";
        return s;
    };
    EXPECT_EQ(describe(UnitBarrage), "1:1 or less:1 2:2:1 3:3-4:2 5:5-7:2 8:8-11:2 12:12-16:3 17:17-24:3 "
                                     "25:25-40:4 41:41-68:5 69:69-116:8 117:117+:10 ");
    EXPECT_EQ(describe(SupplyBarrage), "1:1:1 2:2-4:1 5:5-8:1 9:9-12:2 13:13-24:3 25:25-48:4 49:49-62:6 63:63+:8 ");
    EXPECT_EQ(describe(FacilityBarrage), "1:1-4:1 5:5-10:1 11:11-20:2 21:21-40:4 41:41-80:6 81:81+:8 ");
}

TEST(BarrageTables, ResultGridsAsPrinted)
{
    // Each grid as its rows, one digit string per row, in the order of the rolls.
    auto rows = [](const BarrageTable& t) {
        std::string s;
        // Reading through result() rather than the raw array also checks how a roll maps to a row:
        // roll 2 must give the first row of the unit grid, and roll 1 the first row of the other
        // two.
        for (int roll = t.firstRoll; roll <= t.lastRoll(); ++roll) {
            for (int k = 1; k <= t.columnCount(); ++k)
                s += std::to_string(t.result(roll, k)) + (k < t.columnCount() ? "," : "");
            s += "|";
        }
        return s;
    };
    EXPECT_EQ(rows(UnitBarrage), "0,0,0,0,0,0,0,0,0,0,1|"
                                 "0,0,0,0,0,0,0,0,0,1,2|"
                                 "0,0,0,0,0,0,0,0,1,2,2|"
                                 "0,0,0,0,0,0,0,1,1,2,2|"
                                 "0,0,0,0,0,0,1,1,2,2,3|"
                                 "0,0,0,0,0,1,1,2,2,3,4|"
                                 "0,0,0,0,1,1,2,2,3,4,4|"
                                 "0,0,0,1,1,3,3,3,4,4,4|"
                                 "0,0,1,1,3,3,3,4,4,4,5|"
                                 "0,1,1,3,3,3,4,4,4,5,5|"
                                 "1,3,3,3,4,4,4,4,5,5,6|");
    EXPECT_EQ(rows(SupplyBarrage), "0,0,0,0,5,5,10,10|"
                                   "0,0,0,5,5,10,10,15|"
                                   "0,0,5,5,10,10,15,20|"
                                   "0,5,5,10,10,15,20,25|"
                                   "5,5,10,10,15,20,25,30|"
                                   "5,10,10,15,20,25,30,30|");
    EXPECT_EQ(rows(FacilityBarrage), "1,1,1,1,2,6|"
                                     "1,1,1,2,4,20|"
                                     "1,1,2,4,20,20|"
                                     "1,2,4,20,20,24|"
                                     "2,4,20,24,24,24|"
                                     "20,20,20,24,24,24|");
    // The named arrays are the ones the tables read.
    EXPECT_EQ(UnitBarrage.results.data(), UnitBarrageResults.data());
    // These checks compare addresses, so a table that held an equal copy of its array would fail
    // too.
    EXPECT_EQ(SupplyBarrage.columns.data(), SupplyBarrageColumns.data());
    EXPECT_EQ(FacilityBarrage.labels.data(), FacilityBarrageLabels.data());
}

// A column covers everything from its threshold up to the next one, so 116.999 is still column 10
// and 62.5 is still column 7. The last column has no upper end and takes 1e300 and the largest
// Extended value alike. The long fraction is read from text because a double literal would round
// it to exactly 8 before the lookup, giving column 5 instead of 4.
TEST(BarrageTables, ColumnOfPointsComparesWithoutRounding)
{
    struct Case {
        const BarrageTable* table;
        Extended points;
        int column;
    };
    // clang-format off
    const Case cases[] = {
        {&UnitBarrage, 8, 5},      {&UnitBarrage, 7.9, 4},   {&UnitBarrage, 8.5, 5},
        {&UnitBarrage, 117, 11},   {&UnitBarrage, 1e300, 11}, {&UnitBarrage, 0.5, 0},
        {&UnitBarrage, -3, 0},     {&UnitBarrage, 116.999, 10},
        {&UnitBarrage, ReadReal("7.999999999999999999"), 4}, // 8 in double precision
        {&SupplyBarrage, 13, 5},   {&SupplyBarrage, 63, 8},   {&SupplyBarrage, 62.5, 7},
        {&FacilityBarrage, 11, 3}, {&FacilityBarrage, 4.99, 1}, {&FacilityBarrage, 0.99, 0},
        {&FacilityBarrage, Extended::max(), 6},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.table->column(c.points), c.column) << c.points.bitsText();
}

// Addresses are compared, so the lookup must return references to the shared tables and not
// copies. Ships and ground units read the same grid; what sets them apart is applied to the code
// after it is read.
TEST(BarrageTables, TargetTypesShareTheUnitTable)
{
    EXPECT_EQ(&BarrageTableOfTarget(BarrageTarget::GroundUnit), &UnitBarrage);
    EXPECT_EQ(&BarrageTableOfTarget(BarrageTarget::Ship), &UnitBarrage);
    EXPECT_EQ(&BarrageTableOfTarget(BarrageTarget::Supply), &SupplyBarrage);
    EXPECT_EQ(&BarrageTableOfTarget(BarrageTarget::Facility), &FacilityBarrage);
}
