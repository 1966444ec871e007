// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TabTesting.h"

#include "core/barrage/BarrageTables.h"

namespace talvex::tabs {
namespace {

using testing::StopOf;
using testing::TestSession;

using Lines = std::vector<std::string>;

const Lines kUnitLines{"1 or less 1T", "2         1T", "3-4       2T", "5-7       2T", "8-11      2T", "12-16     3T",
                       "17-24     3T", "25-40     4T", "41-68     5T", "69-116    8T", "117+      10T"};
const Lines kSupplyLines{"1         1T", "2-4       1T", "5-8       1T", "9-12      2T",
                         "13-24     3T", "25-48     4T", "49-62     6T", "63+       8T"};
const Lines kFacilityLines{"1-4       1T", "5-10      1T", "11-20     2T",
                           "21-40     4T", "41-80     6T", "81+       8T"};

// What the player sets: the attacker and the target first (each pick
// resets others), then the rest as `in` has it.
void Set(BarrageTab& tab, const BarrageInputs& in)
{
    tab.pickAttacker(in.unit.attacker);
    tab.pickTarget(in.target);
    tab.inputs = in;
}

// Every input away from its start, against supply.
const BarrageInputs kAllChanged{
    .target = BarrageTarget::Supply,
    .points = "99",
    .unit = {.attacker = BarrageAttacker::AirNormalRange,
             .re = ReBand::Over6,
             .terrain = Terrain::ExtrClose,
             .hedgehog = HedgehogLevel::ThreeOrFour,
             .strategicMove = true,
             .spotter = false},
    .supply = {.supplyPoints = SupplyPoints::FifteenPlus, .terrain = Terrain::VeryClose, .hedgehog = true},
    .facility = FacilityKind::Railroad};

// The three result fields as one string, to compare before and after.
std::string Fields(const BarrageTab& tab)
{
    return tab.result.text() + " | " + tab.column.text() + " | " + tab.roll.text();
}

constexpr auto kRed = FieldTone::Bad;
constexpr auto kGreen = FieldTone::Good;

// What "Resolve Barrage" shows for known dice. Each row's input is one the
// row before it did not have, and changes what is shown.
struct ResolveCase {
    const char* name;
    BarrageInputs in;
    std::vector<int> dice; // ground units and ships: the Barrage DR (2d6), then the kicker
    std::string fields;    // result | column | dice
    FieldTone tone;
    std::string separator = ".";
};

// clang-format off
const ResolveCase kResolveCases[] = {
    {"start", {}, {4, 4, 3}, "DG | 8/8 | 8/3", kRed},
    {"points below the column", {.points = "7.9"}, {4, 4, 1}, "no effect | 5/5 | 8/1", kGreen},
    {"regional separator", {.points = "7,9"}, {4, 4, 1}, "no effect | 5/5 | 8/1", kGreen, ","},
    {"RE band", {.unit = {.re = ReBand::OneOrLess}}, {4, 4, 1}, "no effect | 8/5 | 8/1", kGreen},
    {"unit terrain", {.unit = {.terrain = Terrain::Close}}, {4, 4, 1}, "no effect | 8/5 | 8/1", kGreen},
    {"hedgehog", {.points = "25", .unit = {.hedgehog = HedgehogLevel::ThreeOrFour}}, {4, 4, 4}, "DG | 25/17 | 8/4", kRed},
    {"strategic move", {.unit = {.strategicMove = true}}, {4, 5, 4}, "Lose 1 Step, DG | 8/25 | 9/4", kRed},
    {"no spotter", {.points = "41", .unit = {.spotter = false}}, {4, 4, 6}, "DG | 41/17 | 8/6", kRed},
    {"air, short range", {.unit = {.attacker = BarrageAttacker::AirShortRange}}, {3, 4, 1}, "DG | 8/12 | 7/1", kRed},
    {"a ship's barrage", {.points = "117", .unit = {.attacker = BarrageAttacker::Ship, .re = ReBand::Over6, .spotter = false}},
     {6, 6, 1}, "Lose 2 Steps, DG | 117/117 | 12/1", kRed},
    {"at a ship", {.target = BarrageTarget::Ship, .points = "41", .unit = {.spotter = false}}, {4, 4, 4},
     "Lose 1 Step, DG | 41/17 | 8/4", kRed},
    {"at a ship, a spotter", {.target = BarrageTarget::Ship, .points = "3"}, {6, 5, 2}, "DG | 3/3 | 11/2", kRed},
    {"supply points", {.target = BarrageTarget::Supply, .points = "13", .supply = {.supplyPoints = SupplyPoints::FifteenPlus}},
     {6}, "30% | 13/49 | 6", kRed},
    {"supply terrain and hedgehog", {.target = BarrageTarget::Supply, .points = "13",
     .supply = {.supplyPoints = SupplyPoints::FifteenPlus, .terrain = Terrain::ExtrClose, .hedgehog = true}}, {1}, "no effect | 13/5 | 1", kGreen},
    {"air base", {.target = BarrageTarget::Facility, .points = "11"}, {6}, "1 Hit & AB | 11 | 6", kRed},
    {"port", {.target = BarrageTarget::Facility, .points = "21", .facility = FacilityKind::Port}, {5},
     "2 Hits | 21 | 5", kRed},
    {"railroad", {.target = BarrageTarget::Facility, .points = "11", .facility = FacilityKind::Railroad}, {6},
     "Interdicted | 11 | 6", kRed},
};
// clang-format on

TEST(BarrageTab, ResolveShowsTheResultColumnAndDice)
{
    for (const ResolveCase& c : kResolveCases) {
        SCOPED_TRACE(c.name);
        TestSession t(c.separator);
        BarrageTab& tab = t.session.barrage;
        Set(tab, c.in);
        t.script(c.dice);
        tab.resolveBarrage();
        EXPECT_EQ(Fields(tab), c.fields);
        EXPECT_EQ(tab.result.tone(), c.tone);
        EXPECT_EQ(tab.column.tone(), FieldTone::Cleared);
        EXPECT_EQ(tab.roll.tone(), FieldTone::Cleared);
        EXPECT_EQ(t.diceRolled(), static_cast<std::int64_t>(c.dice.size()));
        // Written, and so announced, in this order.
        EXPECT_LT(tab.result.written(), tab.column.written());
        EXPECT_LT(tab.column.written(), tab.roll.written());
    }
}

// Points it cannot read stop it after the dice, counted; what the last
// resolution showed stays as it was, not written again.
TEST(BarrageTab, UnreadablePointsStopAfterTheDice)
{
    struct Case {
        BarrageTarget target;
        std::string points;
        std::string separator;
        int dice;
    };
    const Case cases[] = {
        {BarrageTarget::GroundUnit, "abc", ".", 3}, {BarrageTarget::Ship, "", ".", 3},
        {BarrageTarget::Supply, "12a", ".", 1},     {BarrageTarget::Facility, "1,5", ".", 1},
        {BarrageTarget::GroundUnit, "7.9", ",", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        TestSession t(c.separator);
        BarrageTab& tab = t.session.barrage;
        tab.pickTarget(c.target);
        t.script(std::vector<int>(2 * static_cast<std::size_t>(c.dice), 6));
        tab.resolveBarrage();
        const std::string shown = Fields(tab);
        const FieldTone tone = tab.result.tone();
        const std::uint64_t written = tab.roll.written();

        tab.inputs.points = c.points;
        EXPECT_EQ(StopOf([&] { tab.resolveBarrage(); }), "'" + c.points + "' is not a valid floating point value");
        EXPECT_EQ(t.diceRolled(), 2 * c.dice);
        EXPECT_EQ(Fields(tab), shown);
        EXPECT_EQ(tab.result.tone(), tone);
        for (const ResultField* field : {&tab.result, &tab.column, &tab.roll})
            EXPECT_LE(field->written(), written);
        EXPECT_EQ(tab.inputs.points, c.points);
    }
}

// Picking a target resets the unit modifiers (not the spotter, which
// follows the attacker), shows the target's panel and fills the column list
// anew with its table, with its starting points; nothing else moves.
TEST(BarrageTab, PickingATargetShowsItsPanelListAndPoints)
{
    struct Case {
        BarrageTarget target;
        const Lines* lines;
        std::string points;
    };
    const Case cases[] = {
        {BarrageTarget::Supply, &kSupplyLines, "13"},  {BarrageTarget::Facility, &kFacilityLines, "11"},
        {BarrageTarget::Ship, &kUnitLines, "8"},       {BarrageTarget::GroundUnit, &kUnitLines, "8"},
        {BarrageTarget::GroundUnit, &kUnitLines, "8"}, // the same target again: a new list all the same
    };
    TestSession t;
    BarrageTab& tab = t.session.barrage;
    t.script({6});
    Set(tab, kAllChanged);
    tab.resolveBarrage();
    const std::string shown = Fields(tab);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        Set(tab, kAllChanged);
        tab.pickLine(2);
        const std::uint64_t fills = tab.columnListFills();

        tab.pickTarget(c.target);
        EXPECT_EQ(tab.inputs.target, c.target);
        EXPECT_EQ(tab.panel(), c.target);
        EXPECT_EQ(tab.columnLines(), *c.lines);
        EXPECT_EQ(tab.pickedLine(), std::nullopt);
        EXPECT_GT(tab.columnListFills(), fills);
        EXPECT_EQ(tab.inputs.points, c.points);
        EXPECT_EQ(tab.inputs.unit.re, ReBand::Over1To3);
        EXPECT_EQ(tab.inputs.unit.terrain, Terrain::Open);
        EXPECT_EQ(tab.inputs.unit.hedgehog, HedgehogLevel::None);
        EXPECT_FALSE(tab.inputs.unit.strategicMove);
        EXPECT_FALSE(tab.inputs.unit.spotter);
        EXPECT_TRUE(tab.spotterEnabled());
        EXPECT_EQ(tab.inputs.unit.attacker, BarrageAttacker::AirNormalRange);
        EXPECT_EQ(tab.inputs.supply.supplyPoints, SupplyPoints::FifteenPlus);
        EXPECT_EQ(tab.inputs.supply.terrain, Terrain::VeryClose);
        EXPECT_TRUE(tab.inputs.supply.hedgehog);
        EXPECT_EQ(tab.inputs.facility, FacilityKind::Railroad);
        EXPECT_EQ(Fields(tab), shown);
    }
    EXPECT_EQ(t.diceRolled(), 1);
}

// A ship fires without a spotter, and the box cannot be ticked; any other
// attacker ticks it again, even where the player had unticked it.
TEST(BarrageTab, PickingAnAttackerSetsTheSpotter)
{
    struct Step {
        BarrageAttacker attacker;
        bool spotterBefore;
        bool spotter;
    };
    const Step steps[] = {
        {BarrageAttacker::Ship, true, false},         {BarrageAttacker::AirNormalRange, false, true},
        {BarrageAttacker::Artillery, false, true},    {BarrageAttacker::AirShortRange, true, true},
        {BarrageAttacker::Ship, false, false},        {BarrageAttacker::Ship, false, false},
        {BarrageAttacker::AirLongRange, false, true},
    };
    TestSession t;
    BarrageTab& tab = t.session.barrage;
    tab.pickTarget(BarrageTarget::Ship);
    tab.inputs.points = "40";
    t.script({3, 3, 3});
    tab.resolveBarrage();
    const std::string shown = Fields(tab);
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.attacker));
        tab.inputs.unit.spotter = s.spotterBefore;
        tab.pickAttacker(s.attacker);
        EXPECT_EQ(tab.inputs.unit.attacker, s.attacker);
        EXPECT_EQ(tab.inputs.unit.spotter, s.spotter);
        EXPECT_EQ(tab.spotterEnabled(), s.spotter);
    }
    EXPECT_EQ(tab.inputs.target, BarrageTarget::Ship);
    EXPECT_EQ(tab.inputs.points, "40");
    EXPECT_EQ(Fields(tab), shown);
}

// A line of the column list sets the points to its column's threshold,
// whatever they held, in the table of the target picked.
TEST(BarrageTab, PickingALineSetsItsThreshold)
{
    struct Case {
        BarrageTarget target;
        int line;
        std::string points;
    };
    const Case cases[] = {
        {BarrageTarget::GroundUnit, 0, "1"},    {BarrageTarget::GroundUnit, 7, "25"},
        {BarrageTarget::GroundUnit, 10, "117"}, {BarrageTarget::Ship, 9, "69"},
        {BarrageTarget::Supply, 3, "9"},        {BarrageTarget::Supply, 4, "13"},
        {BarrageTarget::Facility, 5, "81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        TestSession t;
        BarrageTab& tab = t.session.barrage;
        tab.pickTarget(c.target);
        tab.inputs.points = "3.75";
        const std::uint64_t fills = tab.columnListFills();
        tab.pickLine(c.line);
        EXPECT_EQ(tab.inputs.points, c.points);
        EXPECT_EQ(tab.pickedLine(), c.line);
        EXPECT_EQ(tab.columnListFills(), fills); // the same list, a line picked in it
    }

    // A line beyond the list is a caller's fault, and changes nothing.
    TestSession t;
    BarrageTab& tab = t.session.barrage;
    tab.pickTarget(BarrageTarget::Facility);
    EXPECT_EQ(StopOf([&] { tab.pickLine(6); }), "BarrageTab::pickLine: line 6 is outside 0..5");
    EXPECT_EQ(StopOf([&] { tab.pickLine(-1); }), "BarrageTab::pickLine: line -1 is outside 0..5");
    EXPECT_EQ(tab.inputs.points, "11");
    EXPECT_EQ(tab.pickedLine(), std::nullopt);

    // The picked line's points resolve on its column.
    TestSession resolving;
    BarrageTab& picked = resolving.session.barrage;
    picked.inputs.points = "7";
    picked.pickLine(4);
    resolving.script({4, 4, 1});
    picked.resolveBarrage();
    EXPECT_EQ(picked.column.text(), "8/8");
}

TEST(BarrageTab, ResetBringsBackTheStartAndClearsTheResults)
{
    TestSession t;
    BarrageTab& tab = t.session.barrage;
    Set(tab, kAllChanged);
    tab.pickAttacker(BarrageAttacker::Ship);
    tab.pickLine(2);
    t.script({5});
    tab.resolveBarrage();
    ASSERT_NE(tab.result.text(), "");

    tab.resetBarrage();
    EXPECT_EQ(tab.inputsText(), "Artillery at Ground Unit, 8 points; 1.1 to 3 RE's, Open, hedgehog None; "
                                "no strategic move; spotter");
    EXPECT_EQ(tab.inputs.supply.supplyPoints, SupplyPoints::ZeroTo5);
    EXPECT_EQ(tab.inputs.supply.terrain, Terrain::Open);
    EXPECT_FALSE(tab.inputs.supply.hedgehog);
    EXPECT_EQ(tab.inputs.facility, FacilityKind::AirBase);
    EXPECT_TRUE(tab.spotterEnabled());
    EXPECT_EQ(tab.panel(), BarrageTarget::GroundUnit);
    EXPECT_EQ(tab.columnLines(), kUnitLines);
    EXPECT_EQ(tab.pickedLine(), std::nullopt);
    for (const ResultField* field : {&tab.result, &tab.column, &tab.roll}) {
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(field->tone(), FieldTone::Cleared);
    }
    EXPECT_EQ(t.diceRolled(), 1); // the reset rolls nothing
}

// The inputs as the button reads them, without a die: the points in the
// regional format, every pick and box, the unit's target the one picked.
TEST(BarrageTab, ChanceInputsReadWhatTheButtonReads)
{
    TestSession t(",");
    BarrageTab& tab = t.session.barrage;
    Set(tab, kAllChanged);
    tab.pickTarget(BarrageTarget::Ship);
    tab.pickAttacker(BarrageAttacker::Ship);
    tab.inputs.unit.re = ReBand::Over4To5;
    tab.inputs.unit.terrain = Terrain::VeryClose;
    tab.inputs.unit.hedgehog = HedgehogLevel::OneOrTwo;
    tab.inputs.unit.strategicMove = true;
    tab.inputs.points = "7,9";
    t.script({});
    const BarrageChanceInputs in = tab.chanceInputs();
    EXPECT_EQ(UnitBarrage.column(in.points), 4); // 7.9, below 8
    EXPECT_EQ(in.target, BarrageTarget::Ship);
    EXPECT_EQ(in.unit.target, BarrageTarget::Ship);
    EXPECT_EQ(in.unit.attacker, BarrageAttacker::Ship);
    EXPECT_EQ(in.unit.re, ReBand::Over4To5);
    EXPECT_EQ(in.unit.terrain, Terrain::VeryClose);
    EXPECT_EQ(in.unit.hedgehog, HedgehogLevel::OneOrTwo);
    EXPECT_TRUE(in.unit.strategicMove);
    EXPECT_FALSE(in.unit.spotter);
    EXPECT_EQ(in.supply.supplyPoints, SupplyPoints::FifteenPlus);
    EXPECT_EQ(in.supply.terrain, Terrain::VeryClose);
    EXPECT_TRUE(in.supply.hedgehog);
    EXPECT_EQ(in.facility, FacilityKind::Railroad);

    tab.inputs.points = "7.9";
    EXPECT_EQ(StopOf([&] { (void)tab.chanceInputs(); }), "'7.9' is not a valid floating point value");
    EXPECT_EQ(t.diceRolled(), 0);
}

// The attacker, the target and the points as typed, then what the target's
// resolution reads, in the lists' captions.
TEST(BarrageTab, InputsTextNamesWhatTheTargetReads)
{
    struct Case {
        BarrageInputs in;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {{}, "Artillery at Ground Unit, 8 points; 1.1 to 3 RE's, Open, hedgehog None; no strategic move; spotter"},
        {{.target = BarrageTarget::Ship, .points = "abc",
          .unit = {.attacker = BarrageAttacker::Ship, .re = ReBand::Over6, .terrain = Terrain::ExtrClose,
                   .hedgehog = HedgehogLevel::ThreeOrFour, .strategicMove = true, .spotter = false}},
         "Ship at Ship, abc points; 6.1 + RE's, Extr. Close, hedgehog 3 or 4; strategic move; no spotter"},
        {{.target = BarrageTarget::Supply, .points = "13", .unit = {.strategicMove = true}},
         "Artillery at Supply, 13 points; 0 to 5 Points, Open; no hedgehog"},
        {{.target = BarrageTarget::Supply, .points = "2,5", .unit = {.attacker = BarrageAttacker::AirShortRange},
          .supply = {.supplyPoints = SupplyPoints::FiveTo14_9, .terrain = Terrain::VeryClose, .hedgehog = true}},
         "Air / Short Range at Supply, 2,5 points; 5 to 14.9 Points, Very Close; hedgehog"},
        {{.target = BarrageTarget::Facility, .points = "", .unit = {.attacker = BarrageAttacker::AirLongRange},
          .facility = FacilityKind::Port},
         "Air / Long Range (opt.) at Facility,  points; Port"},
    };
    // clang-format on
    for (const Case& c : cases) {
        TestSession t;
        BarrageTab& tab = t.session.barrage;
        Set(tab, c.in);
        EXPECT_EQ(tab.inputsText(), c.text);
    }
}

} // namespace
} // namespace talvex::tabs
