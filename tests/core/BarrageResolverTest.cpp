// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/barrage/BarrageResolver.h"

#include <gtest/gtest.h>

using namespace talvex;
using enum BarrageAttacker;
using enum HedgehogLevel;
using enum ReBand;
using enum SupplyPoints;
using enum Terrain;

namespace {

// Checks how barrages against units, supplies and facilities become a result text, a colour and
// the columns shown. For units the path has stages: the inputs give a shift, the shifted column
// and the dice give a code, and the code with the kicker and the target gives the text. Some tests
// call one stage directly, while others run a whole resolver and compare a single joined string.
// Unit cases start from default inputs, whose shift is zero, and change just what they examine.
UnitBarrageInputs Defaults()
{
    return {};
} // the tab after a reset

// Joins the outcome into one string so that a single comparison covers text, colour, columns and
// dice. In "8/25 9/4" the first pair holds the thresholds of the column found from the points and
// of the column used after the shift; the second pair is the roll and the kicker.
std::string Shown(const BarrageOutcome& o)
{
    return o.result + (o.adverse ? " [red] " : " [green] ") + o.columns + " " + o.dice;
}

} // namespace

TEST(UnitBarrageShift, EachModifierAsInTheShiftTable)
{
    struct Case {
        const char* name;
        void (*set)(UnitBarrageInputs&);
        int shift;
    };
    // clang-format off
    const Case cases[] = {
        {"defaults", [](UnitBarrageInputs&) {}, 0},
        {"RE 1 or less", [](UnitBarrageInputs& i) { i.re = OneOrLess; }, -1},
        {"RE 3.1 to 4", [](UnitBarrageInputs& i) { i.re = Over3To4; }, +1},
        {"RE 4.1 to 5", [](UnitBarrageInputs& i) { i.re = Over4To5; }, +2},
        {"RE 5.1 to 6", [](UnitBarrageInputs& i) { i.re = Over5To6; }, +3},
        {"RE 6.1 +", [](UnitBarrageInputs& i) { i.re = Over6; }, +4},
        {"hedgehog 1 or 2", [](UnitBarrageInputs& i) { i.hedgehog = OneOrTwo; }, -1},
        {"hedgehog 3 or 4", [](UnitBarrageInputs& i) { i.hedgehog = ThreeOrFour; }, -1},
        {"strategic move", [](UnitBarrageInputs& i) { i.strategicMove = true; }, +3},
        {"no spotter", [](UnitBarrageInputs& i) { i.spotter = false; }, -2},
        {"close", [](UnitBarrageInputs& i) { i.terrain = Close; }, -1},
        {"very close", [](UnitBarrageInputs& i) { i.terrain = VeryClose; }, -1},
        {"extr. close", [](UnitBarrageInputs& i) { i.terrain = ExtrClose; }, -2},
        {"air short", [](UnitBarrageInputs& i) { i.attacker = AirShortRange; }, +1},
        {"air normal", [](UnitBarrageInputs& i) { i.attacker = AirNormalRange; }, 0},
        {"air long", [](UnitBarrageInputs& i) { i.attacker = AirLongRange; }, -1},
        {"ship attacker", [](UnitBarrageInputs& i) { i.attacker = BarrageAttacker::Ship; }, 0},
        {"ship target", [](UnitBarrageInputs& i) { i.target = BarrageTarget::Ship; }, 0},
        {"all at once", [](UnitBarrageInputs& i) {
             // Each modifier counts in full and none replaces another, so the sum is +1.
             i.re = Over6; i.hedgehog = OneOrTwo; i.strategicMove = true; i.spotter = false;
             i.terrain = ExtrClose; i.attacker = AirLongRange; }, 4 - 1 + 3 - 2 - 2 - 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Fresh inputs for each case keep a modifier set by one row from leaking into the next.
        UnitBarrageInputs in = Defaults();
        c.set(in);
        EXPECT_EQ(UnitBarrageShift(in), c.shift) << c.name;
    }
}

// The points pick the highest column whose threshold they reach, or column 0 below one point. The
// shift is added to that number and the sum is then held within 1 to 11. With 8 points, column 5,
// a strategic move's +3 leads to column 8, threshold 25, where DR 9 reads code 3. With 0.5 points
// a shift of +2 starts from column 0 and ends on column 2; holding at column 1 first would have
// given column 3.
TEST(UnitBarrage, ResolvesOnTheShiftedHeldColumn)
{
    struct Case {
        const char* name;
        // The roll picks the row of the grid; the kicker then decides between DG and a lost step
        // on codes 2 and 3.
        int dr, kicker;
        Extended points;
        void (*set)(UnitBarrageInputs&);
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {"defaults DR 8", 8, 3, 8, [](UnitBarrageInputs&) {}, "DG [red] 8/8 8/3"},
        {"defaults DR 7", 7, 6, 8, [](UnitBarrageInputs&) {}, "no effect [green] 8/8 7/6"},
        {"fraction stays in column", 8, 1, 8.5, [](UnitBarrageInputs&) {}, "DG [red] 8/8 8/1"},
        {"just below a threshold", 8, 1, 7.9, [](UnitBarrageInputs&) {}, "no effect [green] 5/5 8/1"},
        {"strategic move, kicker 4", 9, 4, 8, [](UnitBarrageInputs& i) { i.strategicMove = true; },
         "Lose 1 Step, DG [red] 8/25 9/4"},
        {"strategic move, kicker 3", 9, 3, 8, [](UnitBarrageInputs& i) { i.strategicMove = true; },
         "DG [red] 8/25 9/3"},
        {"held at column 1", 12, 1, 1, [](UnitBarrageInputs& i) { i.terrain = ExtrClose; i.spotter = false; },
         "DG [red] 1/1 12/1"},
        {"held at column 11", 12, 1, 500, [](UnitBarrageInputs& i) { i.re = Over6; },
         "Lose 3 Steps, DG [red] 117/117 12/1"},
        {"huge points", 2, 1, 1e300, [](UnitBarrageInputs&) {}, "DG [red] 117/117 2/1"},
        {"negative points", 12, 1, -40, [](UnitBarrageInputs&) {}, "DG [red] 0/1 12/1"},
        {"below column 1", 12, 1, 0.5, [](UnitBarrageInputs&) {}, "DG [red] 0/1 12/1"},
        {"below column 1, shifted", 12, 4, 0.5, [](UnitBarrageInputs& i) { i.re = Over4To5; },
         "Lose 1 Step, DG [red] 0/2 12/4"},
        {"air short raises a column", 8, 1, 8, [](UnitBarrageInputs& i) { i.attacker = AirShortRange; },
         "DG [red] 8/12 8/1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        UnitBarrageInputs in = Defaults();
        c.set(in);
        EXPECT_EQ(Shown(ResolveUnitBarrage(c.dr, c.kicker, c.points, in)), c.shown) << c.name;
    }
}

// Code 2 costs a step when the kicker is 4 or more and the target is either a ship or a ground
// unit that is spotted and not in a level 3 or 4 hedgehog; otherwise it is DG. For a ship neither
// the spotter nor the hedgehog counts.
TEST(UnitBarrage, CodeTwoNeedsKickerAndShipOrSpotterWithoutHeavyHedgehog)
{
    struct Case {
        BarrageTarget target;
        int kicker;
        HedgehogLevel hedgehog;
        bool spotter;
        const char* result;
    };
    const Case cases[] = {
        {BarrageTarget::GroundUnit, 4, None, true, "Lose 1 Step, DG"},
        {BarrageTarget::GroundUnit, 6, OneOrTwo, true, "Lose 1 Step, DG"},
        {BarrageTarget::GroundUnit, 3, None, true, "DG"},
        {BarrageTarget::GroundUnit, 6, ThreeOrFour, true, "DG"},
        {BarrageTarget::GroundUnit, 6, None, false, "DG"},
        {BarrageTarget::Ship, 4, None, false, "Lose 1 Step, DG"},
        {BarrageTarget::Ship, 6, ThreeOrFour, false, "Lose 1 Step, DG"},
        {BarrageTarget::Ship, 3, None, true, "DG"},
    };
    for (const Case& c : cases) {
        UnitBarrageInputs in = Defaults();
        in.target = c.target;
        in.spotter = c.spotter;
        in.hedgehog = c.hedgehog;
        EXPECT_EQ(UnitBarrageResultText(2, c.kicker, in), c.result)
            << "target " << static_cast<int>(c.target) << " kicker " << c.kicker << " hog "
            << static_cast<int>(c.hedgehog) << " spotter " << c.spotter;
    }
    // And through the resolver: 17 points is column 7, where DR 8 reads code 2.
    UnitBarrageInputs in = Defaults();
    EXPECT_EQ(ResolveUnitBarrage(8, 4, 17, in).result, "Lose 1 Step, DG");
    // Without the spotter (-2), 41 points lands on column 7 again: DG for a
    // ground unit, a lost step for a ship.
    in.spotter = false;
    // 41 points is column 9 before the shift. The code is still 2 and the kicker is high enough,
    // so the missing spotter alone keeps this at DG.
    EXPECT_EQ(Shown(ResolveUnitBarrage(8, 6, 41, in)), "DG [red] 41/17 8/6");
    in.target = BarrageTarget::Ship;
    EXPECT_EQ(Shown(ResolveUnitBarrage(8, 6, 41, in)), "Lose 1 Step, DG [red] 41/17 8/6");
}

// With no spotter and a heavy hedgehog, code 2 would stay at DG for a ground unit, yet code 3
// still costs a step at kicker 4. Codes 4, 5 and 6 lose 1, 2 and 3 steps even at kicker 1, and
// code 1 remains DG even at kicker 6.
TEST(UnitBarrage, CodeThreeNeedsOnlyTheKicker)
{
    UnitBarrageInputs in = Defaults();
    in.spotter = false;
    in.hedgehog = ThreeOrFour;
    EXPECT_EQ(UnitBarrageResultText(3, 4, in), "Lose 1 Step, DG");
    EXPECT_EQ(UnitBarrageResultText(3, 3, in), "DG");
    EXPECT_EQ(UnitBarrageResultText(4, 1, in), "Lose 1 Step, DG");
    EXPECT_EQ(UnitBarrageResultText(5, 1, in), "Lose 2 Steps, DG");
    EXPECT_EQ(UnitBarrageResultText(6, 1, in), "Lose 3 Steps, DG");
    EXPECT_EQ(UnitBarrageResultText(1, 6, in), "DG");
    EXPECT_EQ(UnitBarrageResultText(0, 6, in), "no effect");
}

// When a ship fires at a ground unit, the code read from the held column is replaced once and only
// then turned into text. One inputs object is altered as the test goes on, so the order of the
// assignments matters: the missing spotter and the high RE stay set to the end.
TEST(UnitBarrage, ShipAtGroundUnitWeakensOnce)
{
    // Indexed by the grid's code. Codes 2 and 3 both fall to 1, so the kicker no longer matters; 4
    // falls to 3, where it begins to matter.
    const int weaker[] = {0, 1, 1, 1, 3, 4, 5};
    for (int code = 0; code <= 6; ++code)
        EXPECT_EQ(WeakenShipAtGroundUnit(code), weaker[code]) << code;

    // 117 points with RE "6.1 +" and no spotter: held at column 11; DR 12 reads 6.
    UnitBarrageInputs in = Defaults();
    in.attacker = BarrageAttacker::Ship;
    in.spotter = false;
    in.re = Over6;
    // The shift is 4 - 2 = +2, which would reach column 13. Code 6 becomes 5 and so costs 2 steps
    // instead of 3.
    EXPECT_EQ(Shown(ResolveUnitBarrage(12, 6, 117, in)), "Lose 2 Steps, DG [red] 117/117 12/6");
    // Grid code 2 (DR 4, column 11) becomes 1: DG whatever the kicker.
    EXPECT_EQ(ResolveUnitBarrage(4, 6, 117, in).result, "DG");
    // Grid code 3 (DR 6, column 11) becomes 1 too.
    EXPECT_EQ(ResolveUnitBarrage(6, 6, 117, in).result, "DG");
    // A ship at a ship keeps the grid's code.
    in.target = BarrageTarget::Ship;
    EXPECT_EQ(ResolveUnitBarrage(12, 6, 117, in).result, "Lose 3 Steps, DG");
    EXPECT_EQ(ResolveUnitBarrage(4, 4, 117, in).result, "Lose 1 Step, DG");
    // Other attackers at a ground unit keep it as well.
    in.target = BarrageTarget::GroundUnit;
    in.attacker = Artillery;
    EXPECT_EQ(ResolveUnitBarrage(12, 6, 117, in).result, "Lose 3 Steps, DG");
}

// As for units, the shift is added to the column number and the sum is held, here within 1 to 8,
// but one die is used and no kicker. The number in the grid is the percentage itself, with 0 shown
// as no effect. 13 points is column 5; 15+ in the open adds 2, giving column 7, threshold 49,
// where a 6 reads 30.
TEST(SupplyBarrage, ShiftsAndPercentages)
{
    struct Case {
        const char* name;
        int roll;
        Extended points;
        SupplyBarrageInputs in;
        int shift;
        const char* shown;
    };
    const Case cases[] = {
        {"15+ in the open", 6, 13, {FifteenPlus, Open, false}, +2, "30% [red] 13/49 6"},
        {"extr. close with hedgehog", 6, 13, {FifteenPlus, ExtrClose, true}, -2, "10% [red] 13/5 6"},
        {"no effect is green", 1, 13, {FifteenPlus, ExtrClose, true}, -2, "no effect [green] 13/5 1"},
        {"5 to 14.9, close", 4, 9, {FiveTo14_9, Close, false}, -1, "5% [red] 9/5 4"},
        {"very close", 5, 25, {ZeroTo5, VeryClose, false}, -2, "10% [red] 25/9 5"},
        {"held at column 1", 6, 1, {ZeroTo5, ExtrClose, true}, -4, "5% [red] 1/1 6"},
        {"held at column 8", 2, 63, {FifteenPlus, Open, false}, +2, "15% [red] 63/63 2"},
        {"below column 1", 6, 0.25, {ZeroTo5, Open, false}, 0, "5% [red] 0/1 6"},
    };
    for (const Case& c : cases) {
        // The shift is reported before any holding: the row with 1 point expects the full -4
        // although its column stays at 1.
        EXPECT_EQ(SupplyBarrageShift(c.in), c.shift) << c.name;
        EXPECT_EQ(Shown(ResolveSupplyBarrage(c.roll, c.points, c.in)), c.shown) << c.name;
    }
}

// The flags are bits, and which of them count depends on the kind of facility. 6 is 4 + 2: an air
// base shows AB for the 2, a port shows 1 Hit for the 4, and a railroad reads neither. 20 is 16 +
// 4, and there the 16 interdicts the railroad.
TEST(FacilityBarrage, FirstApplicableBitDecides)
{
    struct Case {
        int flags;
        FacilityKind kind;
        const char* text; // empty: no effect
    };
    // clang-format off
    const Case cases[] = {
        {1, FacilityKind::AirBase, ""},        {1, FacilityKind::Port, ""},         {1, FacilityKind::Railroad, ""},
        {2, FacilityKind::AirBase, "AB"},      {2, FacilityKind::Port, ""},         {2, FacilityKind::Railroad, ""},
        {6, FacilityKind::AirBase, "AB"},      {6, FacilityKind::Port, "1 Hit"},    {6, FacilityKind::Railroad, ""},
        {20, FacilityKind::AirBase, "1 Hit & AB"}, {20, FacilityKind::Port, "1 Hit"}, {20, FacilityKind::Railroad, "Interdicted"},
        {24, FacilityKind::AirBase, "2 Hits & AB"}, {24, FacilityKind::Port, "2 Hits"}, {24, FacilityKind::Railroad, "Interdicted"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FacilityResultText(c.flags, c.kind), c.text) << c.flags << " at kind " << static_cast<int>(c.kind);
}

// Unlike the unit and supply tables, points below 1 are not raised to column 1. 0.99 points give
// no effect even on a 6, which in column 1 would read 20 and interdict the railroad.
TEST(FacilityBarrage, ResolvesUnshiftedWithOneColumnNumber)
{
    struct Case {
        int roll;
        Extended points;
        FacilityKind kind;
        const char* shown;
    };
    const Case cases[] = {
        {6, 11, FacilityKind::AirBase, "1 Hit & AB [red] 11 6"},
        {3, 11, FacilityKind::AirBase, "AB [red] 11 3"},
        {1, 11, FacilityKind::AirBase, "no effect [green] 11 1"},
        {6, 11, FacilityKind::Railroad, "Interdicted [red] 11 6"},
        {3, 11, FacilityKind::Railroad, "no effect [green] 11 3"},
        {5, 21, FacilityKind::Port, "2 Hits [red] 21 5"},
        {1, 1e300, FacilityKind::Railroad, "no effect [green] 81 1"},
        {2, 4.99, FacilityKind::AirBase, "no effect [green] 1 2"},
        // Below one point nothing is hit and no threshold is shown.
        {6, 0.99, FacilityKind::Railroad, "no effect [green] 0 6"},
        {6, -5, FacilityKind::AirBase, "no effect [green] 0 6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(ResolveFacilityBarrage(c.roll, c.points, c.kind)), c.shown) << c.points.bitsText();
}

// Padding the label keeps the costs aligned. "1 or less" has nine characters and gets one space,
// while "117+" gets six.
TEST(BarrageColumnList, LabelInTenCharactersThenCost)
{
    EXPECT_EQ(ColumnListLine(UnitBarrage, 1), "1 or less 1T");
    EXPECT_EQ(ColumnListLine(UnitBarrage, 11), "117+      10T");
    EXPECT_EQ(ColumnListLine(SupplyBarrage, 5), "13-24     3T");
    EXPECT_EQ(ColumnListLine(FacilityBarrage, 6), "81+       8T");
}
