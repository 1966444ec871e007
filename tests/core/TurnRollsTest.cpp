// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/turn/TurnRolls.h"
#include "ScriptedDice.h"

#include <gtest/gtest-spi.h>

using namespace talvex;
using talvex::testing::ScriptedDice;

TEST(Initiative, RerollsTiesInAlliesAxisOrder)
{
    // 3+4 against 5+2 ties; then 6+6 against 1+2.
    ScriptedDice dice({3, 4, 5, 2, 6, 6, 1, 2});
    const Initiative result = RollInitiative(dice.fn());
    EXPECT_EQ(result.allies, 12);
    EXPECT_EQ(result.axis, 3);
    EXPECT_TRUE(result.alliesWin());
    EXPECT_EQ(dice.calls, (std::vector<int>{2, 2, 2, 2}));
}

TEST(Initiative, AxisWinsWhenHigher)
{
    ScriptedDice dice({1, 1, 1, 2});
    EXPECT_FALSE(RollInitiative(dice.fn()).alliesWin());
}

TEST(WeatherFlight, TensDieFirst)
{
    ScriptedDice dice({3, 5});
    EXPECT_EQ(RollWeatherFlight(dice.fn()), 35);
    EXPECT_EQ(dice.calls, (std::vector<int>{1, 1}));
}

TEST(ScriptedDice, RollingPastTheScriptEndsTheTestAtOnce)
{
    // Ties only: without the stop, the re-roll loop would spin on made-up faces.
    EXPECT_NONFATAL_FAILURE(
        {
            talvex::testing::ScriptedDice dice({3, 3, 3, 3});
            EXPECT_THROW(RollInitiative(dice.fn()), talvex::testing::DiceScriptEnded);
        },
        "more dice rolled than scripted");
}
