// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TabTesting.h"

namespace talvex::tabs {
namespace {

using testing::TestSession;

// Each button rolls once and logs one line, with the roll while "Show Dice"
// is ticked; the boxes and the air drop list change what it reads.
TEST(MiscTab, EveryButtonLogsItsRoll)
{
    struct Case {
        const char* name;
        MiscButton button;
        bool fivePlusSteps, advanceSelf, allied, soviet;
        AirDropType airDrop;
        // One or two dice, depending on the button. With the steps ticked, AR 2 logs 3 + 3 as 9;
        // Advance / Self lifts 1 + 1 to 4 for an active plane; both air drop boxes together take 1
        // + 1 down to 0.
        std::vector<int> dice;
        // The whole line including its "> " prefix. The number after "dr:" is the roll after
        // modifiers, not the raw dice.
        const char* line;
    };
    const AirDropType paradrop = AirDropType::ParadropFriendlyClear;
    // clang-format off
    const Case cases[] = {
        {"Blow Dump", MiscButton::BlowDump, false, false, false, false, paradrop, {3}, "> 50% of Supplies Destroyed. (dr: 3)"},
        {"Capture Other", MiscButton::CaptureOther, false, false, false, false, paradrop, {6}, "> 100% of Transport (and Supply) is Captured. (dr: 6)"},
        {"AR 2 with 5+ steps", MiscButton::Attrition2, true, false, false, false, paradrop, {3, 3}, "> 4 Steps Lost to Attrition. (dr: 9)"},
        {"AR 4+", MiscButton::Attrition4, false, false, false, false, paradrop, {6, 6}, "> 4 Steps Lost to Attrition. (dr: 12)"},
        {"by barrage ignores Advance / Self", MiscButton::AirUnitByBarrage, false, true, false, false, paradrop, {5}, "> Reduce Air Unit (dr: 5)"},
        {"active plane, Advance / Self", MiscButton::ActivePlane, false, true, false, false, paradrop, {1, 1}, "> Reduce Air Unit (dr: 4)"},
        {"inactive plane, Advance / Self", MiscButton::InactivePlane, false, true, false, false, paradrop, {3, 3}, "> No Effect on Air Unit (dr: 8)"},
        {"air drop, both boxes: the roll 0 shows", MiscButton::AirDrop, false, false, true, true, paradrop, {1, 1}, "> Paradrop Failed (dr: 0)"},
        {"glider, Allied", MiscButton::AirDrop, false, false, true, false, AirDropType::GliderEnemyClosed, {3, 3}, "> Glider Failed (dr: 5)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        MiscTab& misc = t.session.misc;
        // Each row sets all the inputs, even those its button ignores: the barrage row ticks
        // Advance / Self and must still log its 5 unchanged.
        misc.inputs.fivePlusSteps = c.fivePlusSteps;
        misc.inputs.advanceSelf = c.advanceSelf;
        misc.inputs.allied = c.allied;
        misc.inputs.soviet = c.soviet;
        misc.inputs.airDropType = c.airDrop;
        t.script(c.dice);
        misc.press(c.button);
        // ASSERT rather than EXPECT, because back() on an empty log would be undefined behaviour.
        // A failure ends the test here, so later rows do not run.
        ASSERT_EQ(misc.log.lines().size(), 1u);
        EXPECT_EQ(misc.log.lines().back().shown, c.line);
        EXPECT_EQ(t.diceRolled(), static_cast<std::int64_t>(c.dice.size()));
    }
}

TEST(MiscTab, WithoutShowDiceALineCarriesNoRoll)
{
    TestSession t;
    MiscTab& misc = t.session.misc;
    misc.log.showDice = false;
    t.script({2});
    misc.press(MiscButton::CaptureTrucks);
    // Comparing the whole line means that a "(dr: 2)" left at its end would fail the test.
    EXPECT_EQ(misc.log.lines().back().shown,
              "> None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes.");
    // The test ticks no box, so this also pins the session's starting inputs and shows that the
    // press left them alone.
    EXPECT_EQ(misc.inputsText(), "no 5+ steps; no Advance / Self; Paradrop, Friendly Clear, no Allied, no Soviet");
}

} // namespace
} // namespace talvex::tabs
