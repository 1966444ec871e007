// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TabTesting.h"

namespace talvex::tabs {
namespace {

using testing::TestSession;

std::vector<std::string> Shown(const ResultLog& log)
{
    std::vector<std::string> lines;
    for (const ResultLog::Line& line : log.lines())
        lines.push_back(line.shown);
    return lines;
}

// Each roll is a line of the Turn log; the dice show while "Show Dice" is
// ticked, and initiative rolls tied pairs again.
TEST(TurnTab, RollsWriteTheirLines)
{
    TestSession t;
    TurnTab& turn = t.session.turn;
    t.script({3, 4, 5, 2, 6, 6, 5, 1, 3, 5, 6, 6});
    turn.rollInitiative(); // 7 against 7: rolled again, 6+6 against 5+1
    turn.rollWeatherFlight();
    turn.log.showDice = false;
    turn.rollReinforcements();
    EXPECT_EQ(Shown(turn.log),
              (std::vector<std::string>{"> Allies (dr: 12)", "> Axis (dr: 6)", "> Allies win Initiative!",
                                        "> Weather/Flight Roll: 35 (dr: 35)", "> Reinforcement Roll: 12"}));
    EXPECT_EQ(turn.log.lines().front().spoken, "Allies (dr: 12)");
    EXPECT_EQ(t.diceRolled(), 12);

    // Without the dice, initiative writes only its winner.
    t.script({1, 1, 2, 2});
    turn.rollInitiative();
    EXPECT_EQ(Shown(turn.log).back(), "> Axis win Initiative!");
    EXPECT_EQ(turn.log.lines().size(), 6u);

    const std::uint64_t clears = turn.log.clears();
    turn.log.clear();
    EXPECT_TRUE(turn.log.lines().empty());
    EXPECT_EQ(turn.log.clears(), clears + 1);
}

// One line until the first die; then a line per face with its share, half
// tenths rounded up, in the regional decimal separator, and the total.
TEST(StatsTab, CountsEveryFaceRolled)
{
    TestSession t(",");
    EXPECT_EQ(t.session.stats.lines(), std::vector<std::string>{"Total Rolls : 0"});
    std::vector<int> faces(16, 2);
    faces[0] = 6;
    t.script(faces);
    for (int i = 0; i < 16; ++i)
        t.session.dice.roll(1);
    EXPECT_EQ(t.session.stats.lines(),
              (std::vector<std::string>{"1 : 0 : 0,0%", "2 : 15 : 93,8%", "3 : 0 : 0,0%", "4 : 0 : 0,0%",
                                        "5 : 0 : 0,0%", "6 : 1 : 6,3%", "Total Rolls : 16"}));
}

} // namespace
} // namespace talvex::tabs
