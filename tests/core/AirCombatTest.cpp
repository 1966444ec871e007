// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/air/AirCombat.h"
#include "ScriptedDice.h"

#include <limits>
#include <ostream>

using namespace talvex;
using talvex::testing::ScriptedDice;

// Checks air-to-air combat in two halves, the rolling of the dice and the reading of a result from
// them, so the second half can be tested with rolls given outright. Scripted dice feed the first.
// For the second, a table of rolls, ratings and expected texts runs through one shared body, each
// row as a test of its own.
TEST(AirToAir, RollsTheTwoDiceThenTheHitDie)
{
    ScriptedDice dice({3, 4, 6});
    const AtADice rolled = RollAtADice(dice.fn());
    EXPECT_EQ(rolled.roll, 7);
    EXPECT_EQ(rolled.hitDie, 6);
    // The order of the rolls is part of the check: the pair is asked for first, giving 3 + 4 = 7,
    // and the single hit die second, taking the 6.
    EXPECT_EQ(dice.calls, (std::vector<int>{2, 1}));
}

struct BandCase {
    int roll;
    std::int64_t attacker;
    std::int64_t defender;
    int hitDie;
    std::int64_t modified;
    const char* diceText;
    const char* resultText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BandCase; without it a failing row would be printed as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << "roll " << c.roll << " + " << c.attacker << " - " << c.defender << ", hit die " << c.hitDie;
}

class AirToAirBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(AirToAirBands, ResultAndDiceText)
{
    const BandCase& c = GetParam();
    const AtAResult result = ResolveAtA({c.roll, c.hitDie}, c.attacker, c.defender);
    EXPECT_EQ(result.modifiedRoll, c.modified);
    EXPECT_EQ(AtADiceText(result), c.diceText);
    EXPECT_EQ(AtAResultText(result), c.resultText);
}

// Held as 64-bit values so that kMax32 + 12 in the table below does not overflow 32 bits.
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

// The rows sit on both sides of the band edges, at modified rolls 5 and 6 and again at 8 and 9. A
// hit die of 6 adds the hit; 5 or less leaves an abort alone. Ratings of 15 and -2 with a roll of
// 2 give 2 + 15 + 2 = 19.
INSTANTIATE_TEST_SUITE_P(
    Edges, AirToAirBands,
    ::testing::Values(
        // Default ratings: the modified roll is the dice.
        BandCase{2, 4, 4, 1, 2, "AtA DR: 2 / Hit dr: 1", "Attacker Abort"},
        BandCase{5, 4, 4, 5, 5, "AtA DR: 5 / Hit dr: 5", "Attacker Abort"},
        BandCase{5, 4, 4, 6, 5, "AtA DR: 5 / Hit dr: 6", "Attacker Hit & Abort"},
        BandCase{6, 4, 4, 5, 6, "AtA DR: 6 / Hit dr: 5", "Attacker & Defender Abort"},
        BandCase{8, 4, 4, 6, 8, "AtA DR: 8 / Hit dr: 6", "Attacker & Defender Hit & Abort"},
        BandCase{9, 4, 4, 1, 9, "AtA DR: 9 / Hit dr: 1", "Defender Abort"},
        BandCase{12, 4, 4, 6, 12, "AtA DR: 12 / Hit dr: 6", "Defender Hit & Abort"},
        // The ratings move the roll across the bands.
        BandCase{4, 6, 4, 2, 6, "AtA DR: 6 / Hit dr: 2", "Attacker & Defender Abort"},
        BandCase{10, 2, 4, 2, 8, "AtA DR: 8 / Hit dr: 2", "Attacker & Defender Abort"},
        BandCase{2, 15, -2, 3, 19, "AtA DR: 19 / Hit dr: 3", "Defender Abort"},
        BandCase{12, -2, 15, 6, -5, "AtA DR: -5 / Hit dr: 6", "Attacker Hit & Abort"},
        BandCase{2, -2, 15, 4, -15, "AtA DR: -15 / Hit dr: 4", "Attacker Abort"},
        BandCase{7, 20, 4, 4, 23, "AtA DR: 23 / Hit dr: 4", "Defender Abort"},
        // Ratings typed at the 32-bit limits: the sum is exact, never wrapped.
        BandCase{12, kMax32, kMin32, 2, 4294967307, "AtA DR: 4294967307 / Hit dr: 2", "Defender Abort"},
        BandCase{2, kMin32, kMax32, 6, -4294967293, "AtA DR: -4294967293 / Hit dr: 6", "Attacker Hit & Abort"},
        BandCase{12, kMax32, 0, 1, kMax32 + 12, "AtA DR: 2147483659 / Hit dr: 1", "Defender Abort"}));
