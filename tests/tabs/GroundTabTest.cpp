// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TabTesting.h"

namespace talvex::tabs {
namespace {

using testing::StopOf;
using testing::TestSession;

// One expected field. An entry with text alone, such as {"7/7"}, takes the default tone, so an
// unpainted field has its tone checked too.
struct Shown {
    std::string text;
    FieldTone tone = FieldTone::Cleared; // the detail fields are never painted
};

// Both checks are EXPECT, so a wrong text still lets the tone and the caller's remaining fields be
// checked. The name tells which field failed.
void ExpectShows(const ResultField& field, const Shown& shown, const char* name)
{
    EXPECT_EQ(field.text(), shown.text) << name;
    EXPECT_EQ(field.tone(), shown.tone) << name;
}

// What "Resolve Combat" shows for known dice: surprise, combat roll, odds,
// column and both sides' results, each with its tone.
struct ResolveCase {
    const char* name;
    // Input fields hold typed text, hence strings for numbers. The defender's factors are not set
    // by the rows; they keep the session's starting value, and the odds come out 1:1 each time.
    std::string attackerFactors, attackerRating, defenderRating;
    bool overrun;
    // In order of use, {2, 2, 1, 6, 6} gives surprise 4 and combat 12. With ratings 6 and 3 the
    // difference of 3 is added to both, shown as 4/7 and 12/15, raw before modified.
    std::vector<int> dice; // surprise 2d6, shift 1d6, combat 2d6
    // The column reads start/shifted: a shift die of 4 turns 5 into 5/9 when it moves up and into
    // 5/1 when it moves down. Without surprise it stays 5/5.
    Shown surprise, surpriseRoll, combatRoll, odds, column, attacker, defender;
};

// clang-format off
const ResolveCase kResolveCases[] = {
    {"surprise 10: the attacker's", "1", "3", "3", false, {4, 6, 1, 3, 4},
     {"Up 1 Column", FieldTone::Good}, {"10/10"}, {"7/7"}, {"1:1"}, {"5/6"}, {"Lose 1 ", FieldTone::Bad}, {"Option 1 ", FieldTone::Bad}},
    {"surprise 9: none", "1", "3", "3", false, {4, 5, 4, 3, 4},
     {"none", FieldTone::Neutral}, {"9/9"}, {"7/7"}, {"1:1"}, {"5/5"}, {"Lose 1 Option 1 ", FieldTone::Bad}, {"Option 1 ", FieldTone::Bad}},
    {"surprise 9 with the overrun box", "1", "3", "3", true, {4, 5, 4, 3, 4},
     {"Up 4 Columns", FieldTone::Good}, {"9/9"}, {"7/7"}, {"1:1"}, {"5/9"}, {"Option 1 ", FieldTone::Bad}, {"Lose 1 Option 1 ", FieldTone::Bad}},
    {"surprise 6 with the overrun box", "1", "3", "3", true, {3, 3, 4, 3, 4},
     {"Down 4 Columns", FieldTone::Bad}, {"6/6"}, {"7/7"}, {"1:1"}, {"5/1"}, {"Lose 1 Option 1 ", FieldTone::Bad}, {"no effect", FieldTone::Good}},
    {"exploit", "1", "6", "3", false, {2, 2, 1, 6, 6},
     {"none", FieldTone::Neutral}, {"4/7"}, {"12/15"}, {"1:1"}, {"5/5"}, {"Exploit 4", FieldTone::Good}, {"Lose 1 Option 2 ", FieldTone::Bad}},
    {"the overrun box hides the exploit", "1", "6", "3", true, {2, 2, 1, 6, 6},
     {"none", FieldTone::Neutral}, {"4/7"}, {"12/15"}, {"1:1"}, {"5/5"}, {"no effect", FieldTone::Good}, {"Lose 1 Option 2 ", FieldTone::Bad}},
    {"attacker loses", "1", "3", "3", false, {3, 4, 1, 1, 2},
     {"none", FieldTone::Neutral}, {"7/7"}, {"3/3"}, {"1:1"}, {"5/5"}, {"Lose 2 ", FieldTone::Bad}, {"no effect", FieldTone::Good}},
};
// clang-format on

TEST(GroundTab, ResolveCombatShowsEveryResultWithItsTone)
{
    for (const ResolveCase& c : kResolveCases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        GroundTab& ground = t.session.ground;
        ground.inputs.attackerFactors = c.attackerFactors;
        ground.inputs.attackerRating = c.attackerRating;
        ground.inputs.defenderRating = c.defenderRating;
        ground.inputs.overrun = c.overrun;
        t.script(c.dice);
        ground.resolveCombat();
        ExpectShows(ground.surprise, c.surprise, "surprise");
        ExpectShows(ground.surpriseRoll, c.surpriseRoll, "surprise roll");
        ExpectShows(ground.combatRoll, c.combatRoll, "combat roll");
        ExpectShows(ground.odds, c.odds, "odds");
        ExpectShows(ground.column, c.column, "column");
        ExpectShows(ground.attacker, c.attacker, "attacker");
        ExpectShows(ground.defender, c.defender, "defender");
        // The shift die is rolled even where the surprise is none. If it were skipped, {4, 5, 4,
        // 3, 4} would give combat 4 + 3, the same 7 as 3 + 4, so this count is what tells the two
        // apart.
        EXPECT_EQ(t.diceRolled(), 5);
    }
}

// A field it cannot read stops it before any die, with the error box's
// message and nothing written; the fields are read in the button's order.
TEST(GroundTab, UnreadableFieldsStopBeforeAnyDie)
{
    struct Case {
        std::string attackerFactors, defenderFactors, attackerRating, hedgehog, decimalSeparator, message;
    };
    // The third row has a bad rating as well, yet expects the division error, because the odds are
    // divided before the rating is read. 1e39 exceeds the single-precision maximum of about
    // 3.4e38. In the last row the point is unreadable because the session's separator is a comma.
    const Case cases[] = {
        {"12a", "1", "3", "0", ".", "'12a' is not a valid floating point value"},
        {"1", "", "3", "0", ".", "'' is not a valid floating point value"},
        {"5", "0", "x", "0", ".", "Floating point division by zero"},
        {"1e39", "1", "3", "0", ".", "Floating point overflow"},
        {"1", "1", "3.5", "0", ".", "'3.5' is not a valid integer value"},
        {"1", "1", "3", "", ".", "'' is not a valid integer value"},
        {"2.5", "1", "3", "0", ",", "'2.5' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TestSession t(c.decimalSeparator);
        GroundTab& ground = t.session.ground;
        ground.inputs.attackerFactors = c.attackerFactors;
        ground.inputs.defenderFactors = c.defenderFactors;
        ground.inputs.attackerRating = c.attackerRating;
        ground.inputs.hedgehog = c.hedgehog;
        t.script({});
        EXPECT_EQ(StopOf([&] { ground.resolveCombat(); }), c.message);
        EXPECT_EQ(t.diceRolled(), 0);
        // A value of 0 tells an untouched field from one written with empty text, which comparing
        // the text could not.
        for (const ResultField* field : {&ground.surprise, &ground.surpriseRoll, &ground.odds, &ground.attacker})
            EXPECT_EQ(field->written(), 0u);
    }
}

// Odds beyond 64 bits stop it after the rolls: the surprise and the combat
// roll stay shown, the earlier odds and results as they were.
TEST(GroundTab, OddsBeyondTheRangeStopAfterTheRollsAreShown)
{
    TestSession t;
    GroundTab& ground = t.session.ground;
    // Five dice for each of two presses. The first gives 9/9 and 7/7, the second 10/10 and 5/5, so
    // old and new rolls cannot be confused.
    t.script({4, 5, 4, 3, 4, 5, 5, 2, 2, 3});
    ground.resolveCombat();
    // 1e19 to 1 is above the signed 64-bit maximum of about 9.22e18 but far below the 1e39 that is
    // refused before any die, so this stop comes later.
    ground.inputs.attackerFactors = "1e19";
    EXPECT_EQ(StopOf([&] { ground.resolveCombat(); }), "Invalid floating point operation");
    ExpectShows(ground.surpriseRoll, {"10/10", FieldTone::Cleared}, "surprise roll");
    ExpectShows(ground.surprise, {"Up 2 Columns", FieldTone::Good}, "surprise");
    ExpectShows(ground.combatRoll, {"5/5", FieldTone::Cleared}, "combat roll");
    // The second press has Up 2 Columns, so a column still at 5/5 shows that it stopped before
    // writing a shifted one.
    ExpectShows(ground.column, {"5/5", FieldTone::Cleared}, "column (as before)");
    ExpectShows(ground.attacker, {"Lose 1 Option 1 ", FieldTone::Bad}, "attacker (as before)");
    EXPECT_EQ(t.diceRolled(), 10);
    // Each result was written in the order the button shows them.
    EXPECT_LT(ground.surpriseRoll.written(), ground.surprise.written());
    EXPECT_LT(ground.surprise.written(), ground.combatRoll.written());
}

TEST(GroundTab, ResetBringsBackTheStartAndClearsTheResults)
{
    TestSession t;
    GroundTab& ground = t.session.ground;
    // The inputs are moved off their starting values and a combat is resolved first; otherwise the
    // reset would have nothing to undo and the checks below would prove little.
    ground.inputs.attackerFactors = "9";
    ground.inputs.hedgehog = "2";
    ground.inputs.terrain = Terrain::Close;
    ground.inputs.overrun = true;
    t.script({4, 5, 4, 3, 4});
    ground.resolveCombat();
    ground.resetCombat();
    EXPECT_EQ(ground.inputsText(), "attacker 1 CF, AR 3; defender 1 CF, AR 3, hedgehog 0; Open; no overrun");
    for (const ResultField* field : {&ground.surprise, &ground.attacker, &ground.defender, &ground.combatRoll}) {
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(field->tone(), FieldTone::Cleared);
    }
}

} // namespace
} // namespace talvex::tabs
