// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/misc/MiscRolls.h"
#include "ScriptedDice.h"
#include "core/errors/InternalError.h"

#include <ostream>
#include <string>
#include <vector>

using namespace talvex;
using talvex::testing::ScriptedDice;

namespace {

// Two dice summing to `sum` (2..12), so a scripted 2d6 can be asked for by sum.
std::vector<int> PairFor(int sum)
{
    // Keeps both faces within 1 to 6: up to 7 the first die is 1 and the second at most 6, above 7
    // the first is 6 and the second at least 2. So 7 becomes {1, 6} and 8 becomes {6, 2}.
    const int first = sum > 7 ? 6 : 1;
    return {first, sum - first};
}

} // namespace

// ---- Supply capture and dump destruction: every action, every face ----

struct SupplyCase {
    SupplyAction action;
    int die;
    const char* text;
};

// Supplies the readable suffix of each test name. GoogleTest wants these unique and made of
// letters, digits and underscores; action plus die is unique over the cases below.
std::string SupplyCaseName(const ::testing::TestParamInfo<SupplyCase>& info)
{
    // Indexed by the numeric value of the action, so the names must follow the order of the
    // enumerators. A new action needs an entry here, or the index runs past the end.
    const char* const actions[] = {"BlowDump", "CaptureDump", "CaptureTrucks", "CaptureOther"};
    return std::string(actions[static_cast<int>(info.param.action)]) + "_die" + std::to_string(info.param.die);
}

// GoogleTest finds this by argument lookup and uses it to show the parameter instead of its raw
// bytes. The action is left out because the test name already carries it.
void PrintTo(const SupplyCase& c, std::ostream* os)
{
    *os << "die " << c.die;
}

class SupplyRolls : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyRolls, OneDieGivesShareAndEnding)
{
    const SupplyCase& c = GetParam();
    // The script holds a single face, the whole supply of dice for this action.
    ScriptedDice dice({c.die});
    const LoggedRoll result = RollSupply(c.action, dice.fn());
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.roll, c.die);
    // One request for one die; the face alone decides the result, without a modifier.
    EXPECT_EQ(dice.calls, std::vector<int>{1});
}

// Lists all 24 pairs of action and face, so a shifted boundary shows up in the test of its own
// face. The actions do not share one scale: a 5 captures 50% of trucks but 75% of other transport.
// The last case has no second sentence because at 100% no remainder is left to displace. Texts are
// compared exactly, including the two spaces between sentences.
INSTANTIATE_TEST_SUITE_P(
    AllFaces, SupplyRolls,
    ::testing::Values(
        SupplyCase{SupplyAction::BlowDump, 1, "25% of Supplies Destroyed."},
        SupplyCase{SupplyAction::BlowDump, 2, "50% of Supplies Destroyed."},
        SupplyCase{SupplyAction::BlowDump, 3, "50% of Supplies Destroyed."},
        SupplyCase{SupplyAction::BlowDump, 4, "75% of Supplies Destroyed."},
        SupplyCase{SupplyAction::BlowDump, 5, "75% of Supplies Destroyed."},
        SupplyCase{SupplyAction::BlowDump, 6, "100% of Supplies Destroyed."},
        SupplyCase{SupplyAction::CaptureDump, 1, "None of Supply Dump is Captured.  The remainder is destroyed."},
        SupplyCase{SupplyAction::CaptureDump, 2, "25% of Supply Dump is Captured.  The remainder is destroyed."},
        SupplyCase{SupplyAction::CaptureDump, 3, "25% of Supply Dump is Captured.  The remainder is destroyed."},
        SupplyCase{SupplyAction::CaptureDump, 4, "50% of Supply Dump is Captured.  The remainder is destroyed."},
        SupplyCase{SupplyAction::CaptureDump, 5, "50% of Supply Dump is Captured.  The remainder is destroyed."},
        SupplyCase{SupplyAction::CaptureDump, 6, "75% of Supply Dump is Captured.  The remainder is destroyed."},
        SupplyCase{SupplyAction::CaptureTrucks, 1,
                   "None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
        SupplyCase{SupplyAction::CaptureTrucks, 2,
                   "None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
        SupplyCase{SupplyAction::CaptureTrucks, 3,
                   "25% of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
        SupplyCase{SupplyAction::CaptureTrucks, 4,
                   "50% of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
        SupplyCase{SupplyAction::CaptureTrucks, 5,
                   "50% of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
        SupplyCase{SupplyAction::CaptureTrucks, 6,
                   "75% of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
        SupplyCase{SupplyAction::CaptureOther, 1,
                   "None of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes."},
        SupplyCase{SupplyAction::CaptureOther, 2,
                   "None of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes."},
        SupplyCase{SupplyAction::CaptureOther, 3,
                   "25% of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes."},
        SupplyCase{SupplyAction::CaptureOther, 4,
                   "50% of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes."},
        SupplyCase{SupplyAction::CaptureOther, 5,
                   "75% of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes."},
        SupplyCase{SupplyAction::CaptureOther, 6, "100% of Transport (and Supply) is Captured."}),
    SupplyCaseName);

// ---- Attrition: every rating, every modified roll ----

// The expected result for modified rolls 2..15, one letter each:
// N No Steps, 1 1 Step, 2 2 Steps, 4 4 Steps, A All Steps.
struct AttritionRow {
    int rating;
    // Fourteen letters, because two dice reach 12 and the modifier of 3 lifts that to 15. The
    // letter for a modified roll is at index roll - 2.
    const char* byRoll; // index 0 is a modified roll of 2
};

// clang-format off
const AttritionRow kAttritionExpected[] = {
    // modified roll: 2...........15
    {0, "112244AAAAAAAA"},
    {1, "N112244AAAAAAA"},
    {2, "NN112244AAAAAA"},
    {3, "NNNN112244AAAA"},
    {4, "NNNNNNN1124AAA"},
};
// clang-format on

std::string AttritionText(char code)
{
    // Maps a letter of the table to the full text. Whatever is not listed falls to the last
    // branch, so a mistyped letter would be read as "All Steps" rather than rejected.
    switch (code) {
    case 'N':
        return "No Steps Lost to Attrition.";
    case '1':
        return "1 Step Lost to Attrition.";
    case '2':
        return "2 Steps Lost to Attrition.";
    case '4':
        return "4 Steps Lost to Attrition.";
    default:
        return "All Steps Lost to Attrition.";
    }
}

// Reads only the first eleven letters of each row, for sums 2 to 12. Rating 3 with a roll of 6
// looks at index 4 and expects one step lost.
TEST(Attrition, EveryRatingAndRollWithoutFivePlus)
{
    for (const AttritionRow& row : kAttritionExpected) {
        for (int sum = 2; sum <= 12; ++sum) {
            ScriptedDice dice(PairFor(sum));
            const LoggedRoll result = RollAttrition(row.rating, false, dice.fn());
            EXPECT_EQ(result.text, AttritionText(row.byRoll[sum - 2])) << "AR " << row.rating << ", roll " << sum;
            EXPECT_EQ(result.roll, sum);
            EXPECT_EQ(dice.calls, std::vector<int>{2});
        }
    }
}

TEST(Attrition, FivePlusStepsAddsThreeToTheShownRoll)
{
    for (const AttritionRow& row : kAttritionExpected) {
        for (int sum = 2; sum <= 12; ++sum) {
            ScriptedDice dice(PairFor(sum));
            const LoggedRoll result = RollAttrition(row.rating, true, dice.fn());
            // The + 3 is the modifier and the - 2 the start of the table. A sum of 12 gives index
            // 13, the last letter of the row.
            EXPECT_EQ(result.text, AttritionText(row.byRoll[sum + 3 - 2])) << "AR " << row.rating << ", 2d6 " << sum;
            // The logged roll is the modified one, so it can exceed what two dice show.
            EXPECT_EQ(result.roll, sum + 3);
            EXPECT_EQ(dice.calls, std::vector<int>{2});
        }
    }
}

// Pins down the end of the last row. A natural 12 stops at four steps, while a 10 becomes 13 with
// the modifier and loses all of them.
TEST(Attrition, AllStepsOnArFourOnlyWithFivePlus)
{
    ScriptedDice twelve({6, 6});
    EXPECT_EQ(RollAttrition(4, false, twelve.fn()).text, "4 Steps Lost to Attrition.");
    ScriptedDice ten({4, 6});
    const LoggedRoll result = RollAttrition(4, true, ten.fn());
    EXPECT_EQ(result.text, "All Steps Lost to Attrition.");
    EXPECT_EQ(result.roll, 13);
}

// The rating must be refused before dice are asked for. The script is empty and the list of calls
// has to stay empty, so a check placed after the roll would not pass. 5 and -1 are the nearest
// values outside the valid 0 to 4.
TEST(Attrition, RatingOutOfRangeRollsNothing)
{
    ScriptedDice dice({});
    EXPECT_THROW(RollAttrition(5, false, dice.fn()), InternalError);
    EXPECT_THROW(RollAttrition(-1, false, dice.fn()), InternalError);
    EXPECT_TRUE(dice.calls.empty());
}

// ---- Air unit reduction ----

TEST(AirUnitReduction, ByBarrageIsOneDieAndIgnoresAdvanceSelf)
{
    // Indexed by die - 1: only a 5 or a 6 reduces the unit.
    const char* const expected[] = {"No Effect on Air Unit", "No Effect on Air Unit", "No Effect on Air Unit",
                                    "No Effect on Air Unit", "Reduce Air Unit",       "Reduce Air Unit"};
    // Both settings must give the same text and the same unmodified roll, which shows that the
    // flag is not applied to a barrage.
    for (const bool advanceSelf : {false, true}) {
        for (int die = 1; die <= 6; ++die) {
            ScriptedDice dice({die});
            const LoggedRoll result = RollAirUnitReduction(AirUnitReduction::ByBarrage, advanceSelf, dice.fn());
            EXPECT_EQ(result.text, expected[die - 1]) << "die " << die << ", advance/self " << advanceSelf;
            EXPECT_EQ(result.roll, die);
            EXPECT_EQ(dice.calls, std::vector<int>{1});
        }
    }
}

// One plane kind with or without the modifier, together with the last sum that still reduces. Low
// rolls reduce here, the reverse of the barrage die.
struct PlaneCase {
    AirUnitReduction kind;
    bool advanceSelf;
    int highestReducingSum; // of the 2d6 before the modifier; 1 when none reduces
};

// Both parts are needed: each kind appears twice below, and a name without the modifier would be a
// duplicate.
std::string PlaneCaseName(const ::testing::TestParamInfo<PlaneCase>& info)
{
    return std::string(info.param.kind == AirUnitReduction::ActivePlane ? "ActivePlane" : "InactivePlane")
           + (info.param.advanceSelf ? "_AdvanceSelf" : "_Plain");
}

// Prints only the modifier, since the kind can be read from the test name.
void PrintTo(const PlaneCase& c, std::ostream* os)
{
    *os << (c.advanceSelf ? "with" : "without") << " Advance / Self";
}

class PlaneReduction : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneReduction, EverySum)
{
    const PlaneCase& c = GetParam();
    for (int sum = 2; sum <= 12; ++sum) {
        ScriptedDice dice(PairFor(sum));
        const LoggedRoll result = RollAirUnitReduction(c.kind, c.advanceSelf, dice.fn());
        // The limit applies to the dice before the modifier, so it is compared with the plain sum
        // and not with the logged roll.
        EXPECT_EQ(result.text, sum <= c.highestReducingSum ? "Reduce Air Unit" : "No Effect on Air Unit")
            << "2d6 " << sum;
        // The log shows the sum after the modifier: with Advance / Self a 2 is logged as 4.
        EXPECT_EQ(result.roll, sum + (c.advanceSelf ? 2 : 0));
        EXPECT_EQ(dice.calls, std::vector<int>{2});
    }
}

// The modifier adds 2, so each limit on the natural sum drops by 2: from 4 to 2 for active planes
// and from 6 to 4 for inactive ones.
INSTANTIATE_TEST_SUITE_P(ActiveAndInactive, PlaneReduction,
                         ::testing::Values(PlaneCase{AirUnitReduction::ActivePlane, false, 4},
                                           PlaneCase{AirUnitReduction::ActivePlane, true, 2}, // natural 2 only
                                           PlaneCase{AirUnitReduction::InactivePlane, false, 6},
                                           PlaneCase{AirUnitReduction::InactivePlane, true, 4}),
                         PlaneCaseName);

// ---- Air drop ----

struct AirDropCase {
    AirDropType type;
    // Only used to name the case in failure messages; it is not compared with a result.
    const char* item;
    // The word that opens the result text. It is the same for all four landing conditions of a
    // kind, so the text alone does not tell the exact type.
    const char* kind;
    int lowestSuccessfulModified; // the smallest modified roll that succeeds
};

// clang-format off
const AirDropCase kAirDropExpected[] = {
    {AirDropType::ParadropFriendlyClear, "Paradrop, Friendly Clear", "Paradrop", 5},
    {AirDropType::ParadropFriendlyClosed, "Paradrop, Friendly Closed", "Paradrop", 6},
    {AirDropType::ParadropEnemyClear, "Paradrop, Enemy Clear", "Paradrop", 6},
    {AirDropType::ParadropEnemyClosed, "Paradrop, Enemy Closed", "Paradrop", 7},
    {AirDropType::GliderFriendlyClear, "Glider, Friendly Clear", "Glider", 4},
    {AirDropType::GliderFriendlyClosed, "Glider, Friendly Closed", "Glider", 5},
    {AirDropType::GliderEnemyClear, "Glider, Enemy Clear", "Glider", 5},
    {AirDropType::GliderEnemyClosed, "Glider, Enemy Closed", "Glider", 6},
};
// clang-format on

TEST(AirDrop, OneRulePerTypeInItsOrder)
{
    // Must stop the test on a mismatch, because the loop below indexes the rules by type and could
    // otherwise read past their end.
    ASSERT_EQ(kAirDropRules.size(), std::size(kAirDropExpected));
    for (const AirDropCase& c : kAirDropExpected)
        EXPECT_EQ(kAirDropRules[static_cast<std::size_t>(c.type)].kind, c.kind) << c.item;
}

// Covers 8 types, 4 settings of the two boxes and 11 sums, 352 rolls in all. Each roll gets fresh
// dice, so a call that asks for too many faces cannot disturb the next one.
TEST(AirDrop, EveryTypeSumAndNationalBox)
{
    for (const AirDropCase& c : kAirDropExpected) {
        for (const bool allied : {false, true}) {
            for (const bool soviet : {false, true}) {
                // The two boxes add up: each ticked one takes 1 off the roll, and both together
                // take 2.
                const int modifier = (allied ? 1 : 0) + (soviet ? 1 : 0);
                for (int sum = 2; sum <= 12; ++sum) {
                    ScriptedDice dice(PairFor(sum));
                    const LoggedRoll result = RollAirDrop(c.type, allied, soviet, dice.fn());
                    // High rolls succeed, and reaching the limit exactly is enough. A glider onto
                    // enemy clear ground needs 5, so with one box ticked the dice must show 6.
                    const bool success = sum - modifier >= c.lowestSuccessfulModified;
                    EXPECT_EQ(result.text, std::string(c.kind) + (success ? " Success" : " Failed"))
                        << c.item << ", 2d6 " << sum << ", allied " << allied << ", soviet " << soviet;
                    // The modified roll is logged without a lower limit, so it can fall below the
                    // 2 that the dice can show.
                    EXPECT_EQ(result.roll, sum - modifier);
                    EXPECT_EQ(dice.calls, std::vector<int>{2});
                }
            }
        }
    }
}

// Spells out single rolls right at the limits with literal dice, independent of the table and the
// arithmetic of the test above.
TEST(AirDrop, EdgeRolls)
{
    { // a 2 with both boxes: modified 0
        ScriptedDice dice({1, 1});
        const LoggedRoll result = RollAirDrop(AirDropType::ParadropFriendlyClear, true, true, dice.fn());
        EXPECT_EQ(result.text, "Paradrop Failed");
        EXPECT_EQ(result.roll, 0);
    }
    { // Glider, Friendly Clear: any 4 or more
        ScriptedDice three({1, 2});
        EXPECT_EQ(RollAirDrop(AirDropType::GliderFriendlyClear, false, false, three.fn()).text, "Glider Failed");
        ScriptedDice four({1, 3});
        EXPECT_EQ(RollAirDrop(AirDropType::GliderFriendlyClear, false, false, four.fn()).text, "Glider Success");
    }
    { // Paradrop, Enemy Closed with both boxes needs a 9
        ScriptedDice eight({2, 6});
        EXPECT_EQ(RollAirDrop(AirDropType::ParadropEnemyClosed, true, true, eight.fn()).text, "Paradrop Failed");
        ScriptedDice nine({3, 6});
        EXPECT_EQ(RollAirDrop(AirDropType::ParadropEnemyClosed, true, true, nine.fn()).text, "Paradrop Success");
    }
}

// The eight types have the values 0 to 7, so -1 and 8 are the nearest invalid ones. Both must be
// refused before a die is rolled, as the empty script and the empty list of calls confirm.
TEST(AirDrop, TypeOutOfRangeRollsNothing)
{
    ScriptedDice dice({});
    EXPECT_THROW(RollAirDrop(static_cast<AirDropType>(-1), false, false, dice.fn()), InternalError);
    EXPECT_THROW(RollAirDrop(static_cast<AirDropType>(8), false, false, dice.fn()), InternalError);
    EXPECT_TRUE(dice.calls.empty());
}
