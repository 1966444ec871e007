// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/ground/GroundCombat.h"
#include "ScriptedDice.h"
#include "core/errors/ActionError.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace talvex;
using talvex::testing::ScriptedDice;

namespace {

// Drives the ground combat rules with scripted dice and fixed numbers, and compares numbers, texts
// and error messages exactly. The tests follow a combat in order: strengths become a signed
// quotient, the quotient a whole odds number, and the odds a raw column for the terrain. Surprise
// then shifts that column, a second roll picks the row, and the cell found is put into words for
// both sides. Each test builds its own dice, so no state passes between tests; within one test,
// successive rolls eat through the same script, so their order matters.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// Turns a step that may throw into a plain string, so one EXPECT_EQ can cover success and failure
// alike. Only ActionError is caught; another exception type escapes and fails the test.
template <typename F>
std::string MessageOf(F step)
{
    try {
        step();
    } catch (const ActionError& e) {
        // The message is copied into the returned string while the exception object still exists.
        return e.what();
    }
    return "no error";
}

// The quotient itself is dropped; only whether the division throws, and with which message,
// matters here.
std::string ErrorOf(float a, float b)
{
    return MessageOf([&] { GroundOddsRatio(a, b); });
}

} // namespace

// The offset, the extended-precision quotient and the rounding to single
// precision each show in one of these: exact halves round away from zero only
// while single precision still carries the offset.
TEST(GroundOdds, RatioRoundsToTheOddsShown)
{
    struct Case {
        float attacker;
        float defender;
        // Signed: positive when the attacker is at least as strong, negative when the defender is
        // stronger. So 3 against 2 is 2 and 2 against 3 is -2.
        std::int64_t odds;
        const char* text;
        // Raw column, not yet limited to the table: 0 means the odds lie below the first
        // threshold, as 1 against 6 does in Open.
        int openColumn;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, 1, "1:1", 5},      {3, 2, 2, "2:1", 6},     {5, 2, 3, "3:1", 7},       {2, 3, -2, "1:2", 4},
        {2, 5, -3, "1:3", 3},     {3, 4, -1, "1:1", 4},    {4, 3, 1, "1:1", 5},       {2.5f, 1, 3, "3:1", 7},
        {25, 10, 3, "3:1", 7},    {250, 100, 2, "2:1", 6}, {401, 2, 200, "200:1", 13}, {1, 6, -6, "1:6", 0},
        {13, 1, 13, "13:1", 13},  {1, 5, -5, "1:5", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const float q = GroundOddsRatio(c.attacker, c.defender);
        // Exact halves go to the even number here. 5 against 2 keeps a trace of the offset above
        // 2.5 and gives 3, while 250 against 100 is exactly 2.5 and gives 2.
        const std::int64_t odds = GroundOddsNumber(q);
        EXPECT_EQ(odds, c.odds) << c.attacker << " against " << c.defender << " (q = " << q << ")";
        EXPECT_EQ(OddsText(odds), c.text) << c.attacker << " against " << c.defender;
        // The column depends on the sign as well as the size: 3 against 4 and 4 against 3 both
        // read "1:1", yet -1 lands in column 4 and 1 in column 5.
        EXPECT_EQ(RawOddsColumn(Terrain::Open, odds), c.openColumn) << c.attacker << " against " << c.defender;
    }
    // The quotients themselves, single precision: the offset is lost in 250/100.
    EXPECT_EQ(GroundOddsRatio(250, 100), 2.5f);
    // The offset is lost here too, and the exact half 200.5 goes to the even 200 expected in the
    // table above.
    EXPECT_EQ(GroundOddsRatio(401, 2), 200.5f);
    EXPECT_GT(GroundOddsRatio(5, 2), 2.5f);
    // With the defender stronger the quotient is negated after the offset is applied, so the
    // offset pushes it away from zero on this side as well.
    EXPECT_LT(GroundOddsRatio(2, 5), -2.5f);
}

// The larger factor is divided by the smaller, so a zero on either side ends up as the divisor.
// The offset goes to the dividend and does not rescue a zero divisor.
TEST(GroundOdds, ArithmeticFaults)
{
    EXPECT_EQ(ErrorOf(1, 0), kDivisionByZero); // the defender divides when a >= b
    EXPECT_EQ(ErrorOf(0, 1), kDivisionByZero); // the attacker divides otherwise
    EXPECT_EQ(ErrorOf(0, 0), kDivisionByZero); // 0.00001 / 0
    // Negative zero compares equal to zero, so it has to be caught like an ordinary zero.
    EXPECT_EQ(ErrorOf(0, -0.0f), kDivisionByZero);
    // 3e38 / 0.5 is 6e38, while single precision ends near 3.4e38.
    EXPECT_EQ(ErrorOf(3e38f, 0.5f), kFloatOverflow); // quotient beyond single range
    EXPECT_EQ(ErrorOf(-2, -1), "no error");          // negative factors just divide

    // The signed 64-bit range ends near 9.22e18, so 1e19 is out of range on either side.
    EXPECT_EQ(MessageOf([] { GroundOddsNumber(1e19f); }), kInvalidOperation); // beyond 64 bits
    EXPECT_EQ(MessageOf([] { GroundOddsNumber(-1e19f); }), kInvalidOperation);
}

TEST(GroundOdds, LowestOddsNumberShowsItsMagnitude)
{
    // 2^63 against 1: the odds number is the lowest 64-bit value, whose
    // negation does not exist in 64 bits.
    const float q = GroundOddsRatio(1, 9223372036854775808.0f);
    // ASSERT rather than EXPECT, since the text check below only means something for exactly this
    // value. 2^63 is a power of two, so single precision holds it without rounding.
    ASSERT_EQ(GroundOddsNumber(q), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(OddsText(GroundOddsNumber(q)), "1:9223372036854775808");
    // Zero is not positive, so it takes the "1:n" form.
    EXPECT_EQ(OddsText(0), "1:0");
}

// Without overrun, 6 to 9 is no surprise; with overrun only 7 and 8 are left. Overrun therefore
// widens both sides by one: 9 turns to the attacker and 6 to the defender.
TEST(Surprise, BandsWithAndWithoutOverrun)
{
    struct Case {
        std::int64_t modified;
        SurpriseSide plain;
        SurpriseSide overrun;
    };
    using S = SurpriseSide;
    const Case cases[] = {
        {11, S::Attacker, S::Attacker}, {10, S::Attacker, S::Attacker}, {9, S::None, S::Attacker},
        {8, S::None, S::None},          {7, S::None, S::None},          {6, S::None, S::Defender},
        {5, S::Defender, S::Defender},  {-3, S::Defender, S::Defender},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeSurprise(c.modified, false), c.plain) << c.modified;
        EXPECT_EQ(JudgeSurprise(c.modified, true), c.overrun) << c.modified << " with overrun";
    }
}

TEST(Surprise, RollsTwoDiceThenOneAndShiftsByTheSecond)
{
    // Faces are handed out in the order written: 5 and 6 form the surprise roll of 11, and 4 is
    // the shift die.
    ScriptedDice dice({5, 6, 4});
    const Surprise s = RollSurprise(dice.fn(), {3, 3, 0}, false);
    // One entry per request, holding the number of dice asked for. This tells two dice followed by
    // one apart from three dice at once.
    EXPECT_EQ(dice.calls, (std::vector<int>{2, 1}));
    EXPECT_EQ(s.roll, 11);
    EXPECT_EQ(s.shiftRoll, 4);
    EXPECT_EQ(s.modifiedRoll, 11);
    EXPECT_EQ(s.side, SurpriseSide::Attacker);
    EXPECT_EQ(s.columnShift, 4);

    // 1 + 2 = 3 is a defender surprise, so the same kind of shift die counts downwards: a 6
    // becomes -6.
    ScriptedDice low({1, 2, 6});
    const Surprise d = RollSurprise(low.fn(), {3, 3, 0}, false);
    EXPECT_EQ(d.side, SurpriseSide::Defender);
    EXPECT_EQ(d.columnShift, -6);

    ScriptedDice middle({3, 4, 2}); // the shift die is rolled without a surprise
    const Surprise n = RollSurprise(middle.fn(), {3, 3, 0}, false);
    EXPECT_EQ(middle.used(), 3u);
    EXPECT_EQ(n.side, SurpriseSide::None);
    // The die showed 2, but without a surprise it must not move the column.
    EXPECT_EQ(n.columnShift, 0);
}

// The first rating is added, the second subtracted, and a hedgehog level above 0 costs exactly 1
// whatever its size. {5, 1, 3} on a 7 gives 7 + 5 - 1 - 1 = 10. The script repeats 3, 4, 1 because
// each call uses up three faces.
TEST(Surprise, RatingsAndAnyHedgehogLevelModifyTheRoll)
{
    ScriptedDice dice({3, 4, 1, 3, 4, 1, 3, 4, 1});
    EXPECT_EQ(RollSurprise(dice.fn(), {5, 1, 3}, false).modifiedRoll, 7 + 5 - 1 - 1);
    EXPECT_EQ(RollSurprise(dice.fn(), {3, 3, 1}, false).modifiedRoll, 6);
    EXPECT_EQ(RollSurprise(dice.fn(), {3, 3, -2}, false).modifiedRoll, 7); // only a level above 0 counts
}

// The number passed is the face of the shift die, not the signed shift; the side alone picks "Up"
// or "Down". A 1 takes the singular, and without a surprise the number is ignored.
TEST(Surprise, Texts)
{
    EXPECT_EQ(SurpriseText(SurpriseSide::Attacker, 1), "Up 1 Column");
    EXPECT_EQ(SurpriseText(SurpriseSide::Attacker, 2), "Up 2 Columns");
    EXPECT_EQ(SurpriseText(SurpriseSide::Defender, 1), "Down 1 Column");
    EXPECT_EQ(SurpriseText(SurpriseSide::Defender, 6), "Down 6 Columns");
    EXPECT_EQ(SurpriseText(SurpriseSide::None, 3), "none");
}

// Unlike the surprise roll, the combat roll subtracts the full hedgehog level: 4 + 3 - 3 - 5 = -1.
// The modified roll is kept as computed, and only the row is limited to 1 to 15.
TEST(CombatRollTest, ModifiedByRatingsAndTheWholeHedgehogLevel)
{
    ScriptedDice dice({2, 2});
    const CombatRoll c = RollCombat(dice.fn(), {3, 3, 5});
    EXPECT_EQ(dice.calls, (std::vector<int>{2}));
    EXPECT_EQ(c.roll, 4);
    EXPECT_EQ(c.modifiedRoll, -1);
    EXPECT_EQ(c.row, 1);

    // A negative level is subtracted too, raising the roll.
    ScriptedDice negative({3, 4});
    const CombatRoll n = RollCombat(negative.fn(), {3, 3, -9});
    EXPECT_EQ(n.modifiedRoll, 16);
    EXPECT_EQ(n.row, 15);

    // The 64-bit extremes belong here because the modified roll can be far larger than an int; it
    // must be limited before it is narrowed to a row.
    const std::pair<std::int64_t, int> rows[] = {{-4, 1},  {0, 1},   {1, 1},          {7, 7},        {15, 15},
                                                 {16, 15}, {19, 15}, {INT64_MAX, 15}, {INT64_MIN, 1}};
    for (const auto& [modified, row] : rows)
        EXPECT_EQ(CombatRow(modified), row) << modified;
}

// Ratings typed far outside the spinner ranges are used as typed: the sums
// must not wrap around in 32 bits into a wrong row or a wrong surprise.
TEST(CombatRollTest, ExtremeRatingsDoNotWrap)
{
    // Five faces for two calls: RollSurprise takes three, and RollCombat goes on with the
    // remaining two.
    ScriptedDice up({3, 4, 1, 3, 4});
    const GroundRatings high{kMaxInt, kMinInt, kMinInt};
    const Surprise s = RollSurprise(up.fn(), high, false);
    // The largest minus the lowest 32-bit value is 2147483647 + 2147483648 = 4294967295. The
    // negative hedgehog level adds nothing to a surprise roll.
    EXPECT_EQ(s.modifiedRoll, 7 + 4294967295LL);
    EXPECT_EQ(s.side, SurpriseSide::Attacker);
    const CombatRoll c = RollCombat(up.fn(), high);
    // Here the hedgehog level counts in full, and subtracting the lowest 32-bit value adds another
    // 2147483648.
    EXPECT_EQ(c.modifiedRoll, 7 + 4294967295LL + 2147483648LL);
    EXPECT_EQ(c.row, 15);

    ScriptedDice down({3, 4, 1, 3, 4});
    const GroundRatings low{kMinInt, kMaxInt, kMaxInt};
    const Surprise d = RollSurprise(down.fn(), low, false);
    // The positive hedgehog level costs only 1 here, however large it is; the combat roll below
    // loses all 2147483647.
    EXPECT_EQ(d.modifiedRoll, 7 - 4294967295LL - 1);
    EXPECT_EQ(d.side, SurpriseSide::Defender);
    const CombatRoll e = RollCombat(down.fn(), low);
    EXPECT_EQ(e.modifiedRoll, 7 - 4294967295LL - 2147483647LL);
    EXPECT_EQ(e.row, 1);
}

// The shift is added to the raw column first, and only the sum is limited to 1 to 13. Raw 0 with a
// shift of 2 gives 2; limiting the raw column to 1 beforehand would give 3. The text does lift the
// raw column to 1 for display, hence "1/2" for that case.
TEST(Columns, RawColumnEntersTheShiftUnlimited)
{
    struct Case {
        int raw;
        int shift;
        int final;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 1, "1/1"}, {0, 0, 1, "1/1"},  {0, 2, 2, "1/2"},    {0, -3, 1, "1/1"},
        {13, 3, 13, "13/13"}, {2, -6, 1, "2/1"}, {5, 4, 9, "5/9"}, {12, -4, 8, "12/8"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(FinalColumn(c.raw, c.shift), c.final) << c.raw << " shifted " << c.shift;
        EXPECT_EQ(ColumnText(c.raw, c.final), c.text);
    }
}

TEST(Columns, LookUpReadsTheCellAtRowAndFinalColumn)
{
    // 1 against 6 in Open: raw column 0; an attacker surprise of 2 reads column 2.
    const CombatOutcome o = LookUpGroundCombat(GroundOddsRatio(1, 6), Terrain::Open, 2, 7);
    EXPECT_EQ(o.odds, -6);
    // The outcome keeps the raw column as found, even 0, which has no cell in the table.
    EXPECT_EQ(o.rawColumn, 0);
    EXPECT_EQ(o.finalColumn, 2);
    EXPECT_EQ(o.result, (CombatResult{1, 1, 0, 0, 0, 0})); // row 7, column 2: L1o1/-

    // 6 against 1 in Close is column 8; row 13 there is e3/L2o2DG.
    const CombatOutcome c = LookUpGroundCombat(GroundOddsRatio(6, 1), Terrain::Close, 0, 13);
    EXPECT_EQ(c.rawColumn, 8);
    EXPECT_EQ(c.result, (CombatResult{0, 0, 2, 2, 3, 1}));

    // The odds number is computed inside the lookup, so a quotient too large for it surfaces here
    // with the same message.
    EXPECT_EQ(MessageOf([] { LookUpGroundCombat(1e19f, Terrain::Open, 0, 7); }), kInvalidOperation);
}

// Overrun drops the exploit part of the attacker's text, and if nothing else is left the text
// becomes "no effect". The trailing spaces after the loss and option parts belong to the result
// and are compared exactly.
TEST(CombatTexts, EveryRecordOfTheTable)
{
    struct Case {
        CombatResult result;
        const char* attacker;
        const char* attackerOverrun;
        bool attackerRed;
        const char* defender;
        bool defenderRed;
    };
    const Case cases[] = {
        {{2, 0, 0, 0, 0, 0}, "Lose 2 ", "Lose 2 ", true, "no effect", false},
        {{1, 1, 0, 0, 0, 0}, "Lose 1 Option 1 ", "Lose 1 Option 1 ", true, "no effect", false},
        {{1, 1, 0, 1, 0, 0}, "Lose 1 Option 1 ", "Lose 1 Option 1 ", true, "Option 1 ", true},
        {{1, 0, 0, 1, 0, 0}, "Lose 1 ", "Lose 1 ", true, "Option 1 ", true},
        {{1, 0, 1, 1, 0, 0}, "Lose 1 ", "Lose 1 ", true, "Lose 1 Option 1 ", true},
        {{0, 1, 0, 1, 0, 0}, "Option 1 ", "Option 1 ", true, "Option 1 ", true},
        {{0, 1, 1, 1, 0, 0}, "Option 1 ", "Option 1 ", true, "Lose 1 Option 1 ", true},
        {{0, 1, 1, 2, 4, 0}, "Option 1 Exploit 4", "Option 1 ", true, "Lose 1 Option 2 ", true},
        {{0, 0, 1, 2, 4, 0}, "Exploit 4", "no effect", false, "Lose 1 Option 2 ", true},
        {{0, 0, 2, 2, 3, 1}, "Exploit 3", "no effect", false, "Lose 2 Option 2 DG", true},
        {{0, 0, 2, 3, 2, 1}, "Exploit 2", "no effect", false, "Lose 2 Option 3 DG", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttackerResultText(c.result, false), c.attacker);
        EXPECT_EQ(AttackerResultText(c.result, true), c.attackerOverrun);
        // No overrun flag is needed: only losses and options harm the attacker, and overrun
        // removes neither. An exploit alone is not harm.
        EXPECT_EQ(AttackerHarmed(c.result), c.attackerRed) << c.attacker;
        EXPECT_EQ(DefenderResultText(c.result), c.defender);
        EXPECT_EQ(DefenderHarmed(c.result), c.defenderRed) << c.defender;
    }
    // DG alone, and a DG field other than 1, which does not count.
    EXPECT_EQ(DefenderResultText({0, 0, 0, 0, 0, 1}), "DG");
    EXPECT_TRUE(DefenderHarmed({0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(DefenderResultText({0, 0, 0, 0, 0, 2}), "no effect");
    EXPECT_FALSE(DefenderHarmed({0, 0, 0, 0, 0, 2}));
}
