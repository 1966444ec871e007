// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/Dice.h"
#include "core/dice/DiceStats.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace talvex;

// Pins the dice generator's exact sequence, the seed taken from the time of day, and the text
// lines of the face statistics. A draw first advances the 32-bit state and then scales it, so
// equal seeds replay equal dice. The statistics tests pass face counts straight to DiceStatsLines
// and need no generator. From seed 0 the first state is 1, and the high half of 1 * 6 is 0, which
// fits the first face, 1.
TEST(DiceGenerator, FirstDiceFromZeroSeed)
{
    DiceGenerator g(0);
    const std::vector<int> faces{g.die(), g.die(), g.die(), g.die(), g.die()}; // in order: braces sequence them
    EXPECT_EQ(faces, (std::vector<int>{1, 1, 6, 2, 2}));
}

TEST(DiceGenerator, DrawIsHighHalfOfProduct)
{
    DiceGenerator g(0xFFFFFFFFu);
    // state becomes 0xFFFFFFFF * 134775813 + 1 mod 2^32
    const std::uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
    // The product needs 64 bits before the shift. Here next is 4160191484, about 0.9686 of 2^32,
    // so the draw is 968.
    EXPECT_EQ(g.draw(1000), static_cast<std::uint32_t>((std::uint64_t{next} * 1000) >> 32));
    EXPECT_EQ(g.state(), next);
}

TEST(DiceGenerator, SeedIsMillisecondsOfTheDay)
{
    // The clock's value differs from run to run, so only the range can be checked: a day has
    // 86,400,000 ms.
    EXPECT_LT(SeedFromClock(), 86'400'000u);
}

TEST(DiceGenerator, SeedFromTimeCountsFromThatDaysMidnightUtc)
{
    // 2026-12-17 21:10:02.345 UTC is 1797541802345 ms since the epoch.
    EXPECT_EQ(SeedFromTime(1'797'541'802'345), 76'202'345u);
    EXPECT_EQ(SeedFromTime(0), 0u);
    EXPECT_EQ(SeedFromTime(86'399'999), 86'399'999u);
    EXPECT_EQ(SeedFromTime(86'400'000), 0u);
    // The remainder must be floored: C++'s % would give -1, which is no time of day.
    EXPECT_EQ(SeedFromTime(-1), 86'399'999u); // the last millisecond of 1969
}

TEST(DiceStats, NoRollsYetShowsZeroShares)
{
    // With a total of 0 there is nothing to divide by, so the shares must come out as 0.0%.
    const auto lines = DiceStatsLines(FaceCounts{});
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "1 : 0 : 0.0%");
    EXPECT_EQ(lines[6], "Total Rolls : 0");
}

TEST(DiceStats, TwoDiceThreeAndFive)
{
    // Index i counts face i + 1, so these are one three and one five.
    const auto lines = DiceStatsLines(FaceCounts{0, 0, 1, 0, 1, 0});
    EXPECT_EQ(lines, (std::vector<std::string>{"1 : 0 : 0.0%", "2 : 0 : 0.0%", "3 : 1 : 50.0%", "4 : 0 : 0.0%",
                                               "5 : 1 : 50.0%", "6 : 0 : 0.0%", "Total Rolls : 2"}));
}

TEST(DiceStats, ExactHalvesRoundUp)
{
    // 16 dice: 1 one (6.25%), 3 twos (18.75%), 12 sixes (75%).
    const auto lines = DiceStatsLines(FaceCounts{1, 3, 0, 0, 0, 12}, ",");
    // 6.25 is exact in binary, so formatting with ties to even would give 6,2. The second argument
    // replaces only the decimal point.
    EXPECT_EQ(lines[0], "1 : 1 : 6,3%");
    EXPECT_EQ(lines[1], "2 : 3 : 18,8%");
    EXPECT_EQ(lines[5], "6 : 12 : 75,0%");
    EXPECT_EQ(lines[6], "Total Rolls : 16");
}

TEST(DiceStats, NonTiesRoundToNearest)
{
    // 1 of 3 is 33.33..%, 2 of 3 is 66.66..%.
    const auto lines = DiceStatsLines(FaceCounts{1, 2, 0, 0, 0, 0});
    EXPECT_EQ(lines[0], "1 : 1 : 33.3%");
    EXPECT_EQ(lines[1], "2 : 2 : 66.7%");
}

// Counts beyond 32 bits and totals beyond 2^63 format exactly, and the
// half-up rounding holds at any size.
TEST(DiceStats, HugeCountsAndTotalsAreExact)
{
    // Two faces at this count already total 2^64 - 2, so the sum does not fit in a signed 64-bit
    // integer, and scaling it for a percentage needs still more room.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // A sixteenth of 2^63: with 15 times as many twos the shares are exactly 6.25% and 93.75%,
    // both ties.
    constexpr std::int64_t k2To59 = std::int64_t{1} << 59;
    const struct {
        const char* name;
        FaceCounts counts;
        std::vector<std::string> lines;
    } cases[] = {
        {"beyond 2^32",
         {5'000'000'000, 4'294'967'297, 0, 0, 0, 1},
         {"1 : 5000000000 : 53.8%", "2 : 4294967297 : 46.2%", "3 : 0 : 0.0%", "4 : 0 : 0.0%", "5 : 0 : 0.0%",
          "6 : 1 : 0.0%", "Total Rolls : 9294967298"}},
        {"1 in 16 of 2^63, a tie",
         {k2To59, 15 * k2To59, 0, 0, 0, 0},
         {"1 : 576460752303423488 : 6.3%", "2 : 8646911284551352320 : 93.8%", "3 : 0 : 0.0%", "4 : 0 : 0.0%",
          "5 : 0 : 0.0%", "6 : 0 : 0.0%", "Total Rolls : 9223372036854775808"}},
        {"total 2^64 - 1",
         {kMax, kMax, 1, 0, 0, 0},
         {"1 : 9223372036854775807 : 50.0%", "2 : 9223372036854775807 : 50.0%", "3 : 1 : 0.0%", "4 : 0 : 0.0%",
          "5 : 0 : 0.0%", "6 : 0 : 0.0%", "Total Rolls : 18446744073709551615"}},
        {"all but one die of 2^63 rounds to 100",
         {1, kMax, 0, 0, 0, 0},
         {"1 : 1 : 0.0%", "2 : 9223372036854775807 : 100.0%", "3 : 0 : 0.0%", "4 : 0 : 0.0%", "5 : 0 : 0.0%",
          "6 : 0 : 0.0%", "Total Rolls : 9223372036854775808"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiceStatsLines(c.counts), c.lines) << c.name;
}
