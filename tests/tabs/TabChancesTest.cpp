// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TabTesting.h"

#include "core/errors/InternalError.h"
#include "tabs/TabChances.h"

namespace talvex::tabs {
namespace {

using testing::TestSession;

// Every tab is known by its value: its caption and inputs head its chances.
TEST(TabChances, HeadingsNameEachTabsInputs)
{
    TestSession t;
    const std::pair<TabId, const char*> headings[] = {
        {TabId::Turn, "Turn"},
        {TabId::Ground, "Ground: attacker 1 CF, AR 3; defender 1 CF, AR 3, hedgehog 0; Open; no overrun"},
        {TabId::Barrage, "Barrage: Artillery at Ground Unit, 8 points; 1.1 to 3 RE's, Open, hedgehog None; "
                         "no strategic move; spotter"},
        {TabId::Air, "Air: AtA 4 against 4; flak 0 pts, 1 plane"},
        {TabId::Misc, "Misc.: no 5+ steps; no Advance / Self; Paradrop, Friendly Clear, no Allied, no Soviet"},
        {TabId::Stats, "Stats"},
    };
    for (const auto& [tab, heading] : headings) {
        EXPECT_EQ(TabHeading(t.session, tab), heading);
        EXPECT_FALSE(TabChances(t.session, tab).sections.empty()) << heading;
    }
    EXPECT_THROW(TabChances(t.session, static_cast<TabId>(kTabCount)), InternalError);
    EXPECT_THROW(TabHeading(t.session, static_cast<TabId>(-1)), InternalError);
    EXPECT_THROW(TabAt(kTabCount), InternalError);
}

// A field a button cannot read: the button's message alone, as the error box
// words it; the other button of the tab keeps its chances. Reading rolls no
// die.
TEST(TabChances, AStopIsTheButtonsMessageAlone)
{
    TestSession t;
    t.session.barrage.inputs.points = "8x";
    const ChanceReport barrage = TabChances(t.session, TabId::Barrage);
    ASSERT_EQ(barrage.sections.size(), 1u);
    EXPECT_EQ(barrage.sections[0].title, "Resolve Barrage");
    EXPECT_EQ(std::get<ChanceStop>(barrage.sections[0].body).message, "'8x' is not a valid floating point value.");

    t.session.air.inputs.attackerRating = "x";
    const ChanceReport air = TabChances(t.session, TabId::Air);
    EXPECT_EQ(std::get<ChanceStop>(air.sections[0].body).message, "'x' is not a valid integer value.");
    EXPECT_EQ(air.sections[1].title, "Aborts");
    EXPECT_EQ(t.diceRolled(), 0);
}

} // namespace
} // namespace talvex::tabs
