// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/air/Flak.h"
#include "ScriptedDice.h"
#include "core/errors/InternalError.h"

#include <algorithm>
#include <limits>
#include <ostream>

using namespace talvex;
using talvex::testing::ScriptedDice;

namespace {

// Checks the flak rules from the sum of points to the fate of each plane. Sources are added into a
// FlakTotal, which is then capped and perhaps halved; the points shift a two-dice roll that gives
// a number of aborts, a separate die decides the hit, and further dice pick the planes. Scripted
// dice fix each roll and record how many dice were asked for, so the tests check the order and
// number of rolls as well as the results.
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

using enum AirBase;

// One row of the sum: the inputs in the order they are added, then the expected value. The counts
// are 64-bit so that rows can hold the 32-bit limits and sums beyond them.
struct TotalCase {
    const char* name;
    AirBase airBase;
    std::int64_t hqs;
    std::int64_t ship;
    bool patrolZone;
    std::int64_t cap;
    bool escort;
    bool strategic;
    std::int64_t expected;
};

// GoogleTest finds this overload by the argument's type and shows the row's name instead of its
// raw bytes.
void PrintTo(const TotalCase& c, std::ostream* os)
{
    *os << c.name;
}

// The sources in the order the window adds them.
std::int64_t Total(const TotalCase& c)
{
    FlakTotal total;
    total.addAirBase(c.airBase);
    total.add(c.hqs);
    total.add(c.ship);
    // CAP units count only in a patrol zone. Without an escort they count double, so 2 units give
    // 4 points.
    if (c.patrolZone)
        total.addCap(c.cap, c.escort);
    // The cap of 5 must come after the last source and before the halving: 7 points become 5 and
    // then 3, while halving first would give 4. There is no lower limit.
    total.applyCap();
    // Halves round up towards positive infinity: 5 gives 3, -1 gives 0 and -3 gives -1.
    if (c.strategic)
        total.halveForStrategicBombers();
    return total.value();
}

} // namespace

class FlakTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(FlakTotals, Sum)
{
    EXPECT_EQ(Total(GetParam()), GetParam().expected);
}

// The rows' names become test names, so they must be unique and hold only letters and digits. The
// rows with billions need 64-bit sums: two counts of -2^31 plus a doubled third one make -2^33,
// which must come out exactly.
INSTANTIATE_TEST_SUITE_P(
    Table, FlakTotals,
    // clang-format off
    ::testing::Values(
        TotalCase{"Defaults", None, 0, 0, false, 0, true, false, 0},
        TotalCase{"AirStrip", AirStrip, 0, 0, false, 0, true, false, 0},
        TotalCase{"Level1", Level1, 0, 0, false, 0, true, false, 0},
        TotalCase{"Level2", Level2, 0, 0, false, 0, true, false, 1},
        TotalCase{"Level3", Level3, 0, 0, false, 0, true, false, 2},
        TotalCase{"OnePointPerHqAndShipPoint", None, 2, 1, false, 0, true, false, 3},
        TotalCase{"SevenCappedToFive", Level3, 2, 3, false, 0, true, false, 5},
        TotalCase{"NineHqsCapped", None, 9, 0, false, 0, true, false, 5},
        TotalCase{"CappedThenHalved", Level3, 2, 3, false, 0, true, true, 3},
        TotalCase{"CapUnitsIgnoredOutsidePatrolZone", None, 0, 0, false, 3, false, false, 0},
        TotalCase{"CapWithEscort", None, 0, 0, true, 2, true, false, 2},
        TotalCase{"CapWithoutEscortDoubled", None, 0, 0, true, 2, false, false, 4},
        TotalCase{"CapDoubledThenCapped", None, 0, 0, true, 3, false, false, 5},
        TotalCase{"NegativeCountHasNoFloor", None, -2, 0, false, 0, true, false, -2},
        TotalCase{"Strategic0", None, 0, 0, false, 0, true, true, 0},
        TotalCase{"Strategic1", None, 1, 0, false, 0, true, true, 1},
        TotalCase{"Strategic2", None, 2, 0, false, 0, true, true, 1},
        TotalCase{"Strategic3", None, 3, 0, false, 0, true, true, 2},
        TotalCase{"Strategic4", None, 4, 0, false, 0, true, true, 2},
        TotalCase{"Strategic5", None, 5, 0, false, 0, true, true, 3},
        TotalCase{"StrategicMinus1UpToZero", None, -1, 0, false, 0, true, true, 0},
        TotalCase{"StrategicMinus3UpToMinus1", None, -3, 0, false, 0, true, true, -1},
        TotalCase{"BillionsDoNotWrapNegative", Level3, kMax32, kMax32, true, kMax32, false, false, 5},
        TotalCase{"NegativeBillionsStayExact", None, kMin32, kMin32, true, kMin32, false, false, 4 * kMin32},
        TotalCase{"NegativeBillionsHalved", None, kMin32, kMin32, false, 0, true, true, kMin32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlakTotal, RunningValueIsTheSumSoFarUncapped)
{
    // A count that cannot be read stops the sum after the sources before it.
    FlakTotal total;
    // A level 3 base gives 2 points, and 9 more make 11. The limit of 5 does not show until
    // applyCap is called.
    total.addAirBase(Level3);
    EXPECT_EQ(total.value(), 2);
    total.add(9);
    EXPECT_EQ(total.value(), 11);
    EXPECT_EQ(total.stored(), 11);
}

TEST(FlakTotal, StoredSaturatesAtThe32BitLimits)
{
    FlakTotal high;
    high.add(kMax32);
    high.add(kMax32);
    // The sum is 2^32 - 2, which would wrap to -2 in 32 bits; stored() stops at the limit instead.
    EXPECT_EQ(high.stored(), kMax32);
    FlakTotal low;
    low.add(kMin32);
    low.add(-1);
    EXPECT_EQ(low.stored(), kMin32);
    FlakTotal plain;
    plain.add(-7);
    EXPECT_EQ(plain.stored(), -7);
}

TEST(FlakPlanes, CountCorrectedInto1To4)
{
    // Out-of-range counts move to the nearer end here, whereas SelectFlakPlanes refuses them.
    EXPECT_EQ(PlanesInGroup(7), 4);
    EXPECT_EQ(PlanesInGroup(kMax32), 4);
    EXPECT_EQ(PlanesInGroup(0), 1);
    EXPECT_EQ(PlanesInGroup(-3), 1);
    EXPECT_EQ(PlanesInGroup(3), 3);
}

TEST(FlakDiceRoll, FlakRollThenHitDieShownAsRolled)
{
    ScriptedDice dice({6, 5, 4});
    const FlakDice rolled = RollFlakDice(dice.fn());
    // The two flak dice come from one call and the hit die from a second; swapping the calls would
    // give different results for the same dice.
    EXPECT_EQ(dice.calls, (std::vector<int>{2, 1}));
    EXPECT_EQ(FlakDiceText(rolled), "Flak DR: 11 / Hit dr : 4");
}

// The bands go by the roll plus points: up to 8 no abort, 9 and 10 one, 11 to 13 two, from 14 on
// three. The hit die needs 5, but gets +1 from a modified roll of 11, so a 4 misses at 10 and hits
// at 11.
struct OutcomeCase {
    int roll;
    std::int64_t points;
    int hitDie;
    int aborts;
    bool hit;
};

void PrintTo(const OutcomeCase& c, std::ostream* os)
{
    *os << "flak roll " << c.roll << " + " << c.points << " pts, hit die " << c.hitDie;
}

class FlakOutcomes : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(FlakOutcomes, AbortsAndHit)
{
    const OutcomeCase& c = GetParam();
    const FlakOutcome outcome = FlakOutcomeFor({c.roll, c.hitDie}, c.points);
    // The points are 64-bit, so this sum is too: 2 plus the largest 32-bit value must not wrap to
    // a negative roll.
    EXPECT_EQ(outcome.modifiedRoll, c.roll + c.points);
    EXPECT_EQ(outcome.aborts, c.aborts);
    EXPECT_EQ(outcome.hit, c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FlakOutcomes,
    ::testing::Values(OutcomeCase{8, 0, 4, 0, false}, OutcomeCase{3, 5, 6, 0, true}, // hit without abort
                      OutcomeCase{9, 0, 4, 1, false}, OutcomeCase{5, 5, 4, 1, false}, // 10: no +1
                      OutcomeCase{10, 0, 5, 1, true}, OutcomeCase{6, 5, 4, 2, true},  // 11: 4 + 1 hits
                      OutcomeCase{11, 0, 3, 2, false}, OutcomeCase{12, 1, 4, 2, true},
                      OutcomeCase{9, 5, 1, 3, false}, OutcomeCase{12, 5, 6, 3, true},
                      OutcomeCase{2, -2, 6, 0, true}, // a negative total lowers the roll
                      OutcomeCase{2, kMax32, 1, 3, false}, OutcomeCase{12, kMin32, 6, 0, true}));

TEST(FlakPlanes, NoAbortsRollsNothingAndEveryPlaneIsOk)
{
    ScriptedDice dice({});
    // The outcome has a hit but no abort. The hit then marks no plane, as a hit plane is one of
    // the aborted ones.
    const auto fates = SelectFlakPlanes(3, FlakOutcome{8, 6, 0, true}, dice.fn());
    EXPECT_EQ(fates, (std::vector<PlaneFate>(3, PlaneFate::OK)));
    EXPECT_TRUE(dice.calls.empty());
}

TEST(FlakPlanes, OnePlaneRollsUntilItComesUp)
{
    ScriptedDice dice({3, 6, 2, 1});
    // Two aborts meet a single plane. Once it is marked the selection must stop, as no die could
    // find another plane.
    const auto fates = SelectFlakPlanes(1, FlakOutcome{12, 5, 2, true}, dice.fn());
    EXPECT_EQ(fates, (std::vector<PlaneFate>{PlaneFate::HitAndAbort}));
    EXPECT_EQ(dice.calls, (std::vector<int>(4, 1))); // three rejected dice, then the 1
}

TEST(FlakPlanes, HitPlaneFirstThenFurtherAbortsSkippingAbortedPlanes)
{
    // Hit: 5 rejected, 2. Further: 2 (already aborted), 6, 2 rejected, then 4 and 3.
    ScriptedDice dice({5, 2, 2, 6, 2, 4, 3});
    // The hit plane uses up one of the three aborts, so only two more are drawn, here planes 4 and
    // 3.
    const auto fates = SelectFlakPlanes(4, FlakOutcome{14, 5, 3, true}, dice.fn());
    EXPECT_EQ(fates, (std::vector<PlaneFate>{PlaneFate::OK, PlaneFate::HitAndAbort, PlaneFate::Abort,
                                              PlaneFate::Abort}));
    // Seven dice used means that the script was consumed in full, with no roll after the last
    // abort was placed.
    EXPECT_EQ(dice.used(), 7u);
}

TEST(FlakPlanes, WithoutHitEveryAbortIsPlain)
{
    // Two planes, three aborts: both abort. 1, then 1 again (rejected), 3 (outside), 2.
    ScriptedDice dice({1, 1, 3, 2});
    // The number of planes limits the aborts to two; waiting for a third would never end.
    const auto fates = SelectFlakPlanes(2, FlakOutcome{14, 4, 3, false}, dice.fn());
    EXPECT_EQ(fates, (std::vector<PlaneFate>{PlaneFate::Abort, PlaneFate::Abort}));
    EXPECT_EQ(dice.used(), 4u);
}

TEST(FlakPlanes, AbortedPlanesByAbortsAndGroupSize)
{
    // Dice cycling 1..6 always come up with an eligible plane eventually.
    const int expected[3][4] = {{1, 1, 1, 1}, {1, 2, 2, 2}, {1, 2, 3, 3}};
    // Each expected entry is the smaller of aborts and planes: 3 aborts on 2 planes mark 2.
    for (int aborts = 1; aborts <= 3; ++aborts) {
        for (int planes = 1; planes <= 4; ++planes) {
            for (bool hit : {false, true}) {
                // Starting again at face 1 for each combination keeps the cases independent of
                // each other.
                int next = 0;
                const RollDiceFn cycling = [&next](int) { return next++ % 6 + 1; };
                const auto fates = SelectFlakPlanes(planes, FlakOutcome{0, 0, aborts, hit}, cycling);
                const auto count = [&](PlaneFate f) { return std::count(fates.begin(), fates.end(), f); };
                // A hit turns one of the aborts into Hit & Abort and adds none, so the two counts
                // together must match the table.
                EXPECT_EQ(count(PlaneFate::Abort) + count(PlaneFate::HitAndAbort), expected[aborts - 1][planes - 1])
                    << aborts << " aborts, " << planes << " planes, hit " << hit;
                EXPECT_EQ(count(PlaneFate::HitAndAbort), hit ? 1 : 0);
            }
        }
    }
    // clang-format on
}

TEST(FlakPlanes, CountOutside1To4IsRefusedBeforeAnyDie)
{
    // Each plane is picked by a die showing its number, so with 0 planes no face could ever match.
    // The empty script confirms that the check comes before the first roll.
    for (int planes : {0, -1, 5, 7}) {
        ScriptedDice dice({});
        EXPECT_THROW(SelectFlakPlanes(planes, FlakOutcome{12, 6, 2, true}, dice.fn()), InternalError) << planes;
        EXPECT_TRUE(dice.calls.empty());
    }
}

TEST(FlakPlanes, Lines)
{
    // Planes are numbered from 1 in the text, matching the die faces that select them.
    EXPECT_EQ(PlaneLine(1, PlaneFate::OK), "1. OK");
    EXPECT_EQ(PlaneLine(3, PlaneFate::Abort), "3. Abort");
    EXPECT_EQ(PlaneLine(4, PlaneFate::HitAndAbort), "4. Hit & Abort");
}
