// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionControls.h"

#include "tabs/AirChoices.h"
#include "tabs/BarrageChoices.h"
#include "tabs/MiscChoices.h"
#include "tabs/SessionJson.h"
#include "tabs/TerrainChoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace talvex::tabs {
namespace {

using Lines = std::vector<std::string>;

// The session with its dice falling as `faces` say.
struct Controlled {
    // Without faces the script is empty, so a test that declares a plain Controlled also asserts
    // that nothing it does rolls a die.
    explicit Controlled(std::vector<int> faces = {}, std::string separator = ".") : controls(1, std::move(separator))
    {
        controls.session().dice.setFaceSource([faces = std::move(faces), next = std::size_t{0}]() mutable {
            if (next >= faces.size()) {
                // The failure is recorded without throwing, and 1 is handed back as a valid face,
                // so the action still runs to its end and the later checks report too. TestSession
                // throws at this point instead.
                ADD_FAILURE() << "more dice rolled than scripted";
                return 1;
            }
            return faces[next++];
        });
    }

    // Takes a new snapshot at each call and returns a copy of the one control, so call it again
    // after a change; a copy kept from before still shows the old state. A name that no tab knows
    // already throws in tabOf(), so the failure at the end means that the name has a tab but the
    // tab's snapshot lacks it.
    ControlSnapshot shown(const std::string& name) const
    {
        // Binding the member `controls` keeps the whole temporary snapshot alive for the loop;
        // before C++23, looping over a reference returned by a function of the snapshot would not.
        for (ControlSnapshot& control : controls.snapshot(controls.tabOf(name)).controls) {
            if (control.name == name)
                return control;
        }
        ADD_FAILURE() << name << " is not in its tab's snapshot";
        return {};
    }

    SessionControls controls;
};

// Every control of the window's layouts is known by its name, on its own tab.
TEST(SessionControls, KnowsEveryControlOfTheLayoutsOnItsTab)
{
    const std::pair<const char*, TabId> layouts[] = {
        {"TurnPage.ui", TabId::Turn}, {"GroundPage.ui", TabId::Ground}, {"BarragePage.ui", TabId::Barrage},
        {"AirPage.ui", TabId::Air},   {"MiscPage.ui", TabId::Misc},     {"StatsPage.ui", TabId::Stats},
    };
    // Inputs, buttons, lists, logs, and the result labels (named in lower case).
    const std::regex control(
        R"re(<widget class="(QLineEdit|QComboBox|QCheckBox|QPushButton|QListWidget|QPlainTextEdit|QLabel|QFrame|QWidget)" name="([A-Za-z0-9_]+)")re");
    const SessionControls controls(1, ".");
    int found = 0;
    for (const auto& [file, tab] : layouts) {
        std::ifstream in(std::string(TALVEX_RESOURCES_DIR) + "/" + file);
        // An unreadable file must stop the test here: read as empty it would add no control, and
        // the failure would show only as a wrong count at the end.
        ASSERT_TRUE(in) << file;
        std::stringstream layout;
        layout << in.rdbuf();
        // The regex iterators point into this string and at `control`, so both are named variables
        // that outlive the loop.
        const std::string text = layout.str();
        for (std::sregex_iterator it(text.begin(), text.end(), control), end; it != end; ++it) {
            const std::string kind = (*it)[1], name = (*it)[2];
            // Of the labels and panels: the results, and the panels a target shows.
            const bool shown = std::regex_match(name, std::regex("pnl.*Barrage"))
                               || (kind == "QLabel" && name[0] >= 'a' && name[0] <= 'z' && name.rfind("pnl", 0) != 0);
            // Plain captions and frames are dropped here; the other kinds are always looked up. A
            // label named lblCAP passes for its small first letter, a panel named pnlSupplyBarrage
            // because the pattern matches its whole name.
            if ((kind == "QLabel" || kind == "QFrame" || kind == "QWidget") && !shown)
                continue;
            SCOPED_TRACE(name);
            ASSERT_NO_THROW(EXPECT_EQ(controls.tabOf(name), tab));
            ++found;
        }
    }
    // The loops above would pass if the pattern matched nothing, for instance after a change in
    // how the files order their attributes. The count rules that out, and has to follow when a
    // layout gains or loses a control that is counted.
    EXPECT_EQ(found, 85);
    EXPECT_THROW(controls.tabOf("tNoSuchField"), ControlMisuse);
}

// Each name sets its own field of its tab, by text, item position or
// caption, or tick.
TEST(SessionControls, SetsTheTabsFieldByName)
{
    // `field` reads the session directly, not the snapshot, and turns what it finds into text, so
    // strings, enums and flags fit one table. The same `expected` then serves for the snapshot.
    struct Case {
        const char* name;
        ControlValue value;
        std::function<std::string(const Session&)> field;
        std::string expected;
        const char* target = nullptr; // the Barrage target that shows the control's panel
    };
    const auto caption = [](auto items, auto value) { return CaptionOf(items, value); };
    // Numbers are item positions counted from 0: for a terrain, 1 is "Close", 2 "Very Close" and 3
    // "Extr. Close". A string given to a list is matched against its captions. Flags read back as
    // "1" or "0".
    const Case cases[] = {
        {"tAttCF", "9", [](const Session& s) { return s.ground.inputs.attackerFactors; }, "9"},
        {"tAttAR", "6", [](const Session& s) { return s.ground.inputs.attackerRating; }, "6"},
        {"tDefCF", "4", [](const Session& s) { return s.ground.inputs.defenderFactors; }, "4"},
        {"tDefAR", "2", [](const Session& s) { return s.ground.inputs.defenderRating; }, "2"},
        {"tDefHog", "1", [](const Session& s) { return s.ground.inputs.hedgehog; }, "1"},
        {"cbTerrain", 3, [&](const Session& s) { return caption(kTerrainItems, s.ground.inputs.terrain); },
         "Extr. Close"},
        {"cbTerrain", std::string("Close"),
         [&](const Session& s) { return caption(kTerrainItems, s.ground.inputs.terrain); }, "Close"},
        {"cbOverrun", true, [](const Session& s) { return std::to_string(s.ground.inputs.overrun); }, "1"},
        {"tBarragePoints", "12", [](const Session& s) { return s.barrage.inputs.points; }, "12"},
        {"cbDefRE", 5, [&](const Session& s) { return caption(kReItems, s.barrage.inputs.unit.re); }, "6.1 +"},
        {"cbDefTerrain", 1, [&](const Session& s) { return caption(kTerrainItems, s.barrage.inputs.unit.terrain); },
         "Close"},
        {"cbSupplyTerrain", 2,
         [&](const Session& s) { return caption(kTerrainItems, s.barrage.inputs.supply.terrain); }, "Very Close",
         "Supply"},
        {"cbDefHog", 2, [&](const Session& s) { return caption(kHedgehogItems, s.barrage.inputs.unit.hedgehog); },
         "3 or 4"},
        {"cbDefSupplyPoints", 2,
         [&](const Session& s) { return caption(kSupplyPointsItems, s.barrage.inputs.supply.supplyPoints); },
         "15+ Points", "Supply"},
        {"cbFacility", 1, [&](const Session& s) { return caption(kFacilityItems, s.barrage.inputs.facility); }, "Port",
         "Facility"},
        {"cbDefStratMode", true, [](const Session& s) { return std::to_string(s.barrage.inputs.unit.strategicMove); },
         "1"},
        {"cbSupplyHog", true, [](const Session& s) { return std::to_string(s.barrage.inputs.supply.hedgehog); }, "1",
         "Supply"},
        {"cbSpotter", false, [](const Session& s) { return std::to_string(s.barrage.inputs.unit.spotter); }, "0"},
        {"tAttAtA", "7", [](const Session& s) { return s.air.inputs.attackerRating; }, "7"},
        {"tDefAtA", "5", [](const Session& s) { return s.air.inputs.defenderRating; }, "5"},
        {"tQtyPlanes", "3", [](const Session& s) { return s.air.inputs.planes; }, "3"},
        {"cb5OOS", true, [](const Session& s) { return std::to_string(s.misc.inputs.fivePlusSteps); }, "1"},
        {"cbSelfInflicted", true, [](const Session& s) { return std::to_string(s.misc.inputs.advanceSelf); }, "1"},
        {"cbAirDropAllied", true, [](const Session& s) { return std::to_string(s.misc.inputs.allied); }, "1"},
        {"cbAirDropSoviet", true, [](const Session& s) { return std::to_string(s.misc.inputs.soviet); }, "1"},
        {"cbAirDropType", 7, [&](const Session& s) { return caption(kAirDropItems, s.misc.inputs.airDropType); },
         "Glider, Enemy Closed"},
        {"cbTurnShowDice", false, [](const Session& s) { return std::to_string(s.turn.log.showDice); }, "0"},
        {"cbShowDice", false, [](const Session& s) { return std::to_string(s.misc.log.showDice); }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case, since choices linger: once "Supply" is the target, cbDefRE
        // would be refused. For the same reason a case's target is chosen before its control is
        // set.
        SessionControls controls(1, ".");
        if (c.target)
            controls.set("cbDefType", std::string(c.target));
        const ActionOutcome outcome = controls.set(c.name, c.value);
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(c.field(controls.session()), c.expected);
        // The snapshot shows it under the same name.
        const auto snapshot = controls.snapshot(controls.tabOf(c.name));
        const auto it = std::find_if(snapshot.controls.begin(), snapshot.controls.end(),
                                     [&](const ControlSnapshot& shown) { return shown.name == c.name; });
        ASSERT_NE(it, snapshot.controls.end());
        // A box holds its state in `checked`; the others are compared by `text`, where a list
        // picked by position shows the caption, so cbTerrain set to 3 reads "Extr. Close".
        EXPECT_EQ(it->kind == ControlKind::Box ? std::to_string(it->checked) : it->text, c.expected);
    }
}

// Values of the wrong kind, unknown names and items are the caller's
// mistake: thrown, never an error box.
TEST(SessionControls, MisuseIsThrown)
{
    // One session takes all the refused calls, so the check at the end shows that none of them
    // left another terrain behind.
    SessionControls controls(1, ".");
    EXPECT_THROW(controls.set("tAttCF", true), ControlMisuse);
    EXPECT_THROW(controls.set("cbOverrun", std::string("yes")), ControlMisuse);
    EXPECT_THROW(controls.set("cbTerrain", 4), ControlMisuse);
    EXPECT_THROW(controls.set("cbTerrain", -1), ControlMisuse);
    EXPECT_THROW(controls.set("cbTerrain", std::string("Swamp")), ControlMisuse);
    EXPECT_THROW(controls.set("bResolveCombat", std::string("1")), ControlMisuse);
    EXPECT_THROW(controls.set("tCombatOdds", std::string("1")), ControlMisuse);
    EXPECT_THROW(controls.press("tAttCF"), ControlMisuse);
    EXPECT_THROW(controls.press("bNoSuchButton"), ControlMisuse);
    EXPECT_THROW(controls.leave("bFlak"), ControlMisuse);
    EXPECT_THROW(controls.set("lbColumns", 99), ControlValueOutOfRange);
    // The same call as above, now expected as the narrower type: a bad position must be catchable
    // both ways, so callers can tell it from other misuse or handle the two together.
    EXPECT_THROW(controls.set("cbTerrain", 4), ControlValueOutOfRange);
    EXPECT_EQ(controls.session().ground.inputs.terrain, Terrain::Open);
}

// A control the player cannot reach now takes nothing: disabled, or on a
// Barrage panel the target does not show. The patrol units' spinner stays
// usable while its field is not, as in the window, and writes into it.
TEST(SessionControls, UnreachableControlsAreMisused)
{
    SessionControls controls(1, ".");
    // cbEscort and tQtyCAP are disabled until cbCAPZone is ticked; cbFacility and cbSupplyHog
    // stand on panels other than the one shown at the start.
    EXPECT_THROW(controls.set("cbEscort", false), ControlMisuse);
    EXPECT_THROW(controls.set("tQtyCAP", std::string("2")), ControlMisuse);
    EXPECT_THROW(controls.set("cbFacility", 1), ControlMisuse);
    EXPECT_THROW(controls.set("cbSupplyHog", true), ControlMisuse);
    EXPECT_TRUE(controls.session().air.inputs.escort);
    EXPECT_EQ(controls.session().air.inputs.cap, "0");
    EXPECT_FALSE(controls.session().barrage.inputs.supply.hedgehog);
    controls.step("UpDown4", 1);
    EXPECT_EQ(controls.session().air.inputs.cap, "1");
    EXPECT_EQ(controls.session().air.flakTotal.text(), "0 pts"); // not counted outside a patrol zone

    // Reached, they take their values.
    controls.set("cbCAPZone", true);
    // capSpinner writes the same field as UpDown4 above. That step had left "1", and yet a step up
    // after the tick gives "1" again, not "2".
    controls.step("capSpinner", 1);
    EXPECT_EQ(controls.session().air.inputs.cap, "1");
    controls.set("cbDefType", std::string("Supply"));
    controls.set("cbSupplyHog", true);
    EXPECT_TRUE(controls.session().barrage.inputs.supply.hedgehog);
    // Reachability follows the current target: cbDefRE can be set while the unit panel is shown,
    // and is refused now that the supply panel has replaced it.
    EXPECT_THROW(controls.set("cbDefRE", 1), ControlMisuse);
}

// A button runs its tab's action; the results show by name, with their tone.
TEST(SessionControls, ButtonsRunTheTabAndResultsShowByName)
{
    Controlled c({4, 5, 4, 3, 4});
    c.controls.set("cbOverrun", true);
    EXPECT_EQ(c.controls.press("bResolveCombat").error, "");
    const std::tuple<const char*, const char*, FieldTone> shown[] = {
        {"tSurpriseResult", "Up 4 Columns", FieldTone::Good},
        {"tSurpriseDR", "9/9", FieldTone::Cleared},
        {"tCombatOdds", "1:1", FieldTone::Cleared},
        {"tColumn", "5/9", FieldTone::Cleared},
        {"tCombatDR", "7/7", FieldTone::Cleared},
        {"tAttackerResult", "Option 1 ", FieldTone::Bad},
        {"tDefenderResult", "Lose 1 Option 1 ", FieldTone::Bad},
    };
    for (const auto& [name, text, tone] : shown) {
        EXPECT_EQ(c.shown(name).text, text) << name;
        EXPECT_EQ(c.shown(name).tone, tone) << name;
    }
    const TabSnapshot snapshot = c.controls.snapshot(TabId::Ground);
    // Index 0 counts the ones, so the script gives one 3, three 4s and one 5. A die left unrolled
    // would show here; one too many fails in the face source.
    EXPECT_EQ(snapshot.faces, (FaceCounts{0, 0, 1, 3, 1, 0}));

    c.controls.press("bResetGroundCombat");
    EXPECT_EQ(c.shown("tSurpriseResult").text, "");
    EXPECT_EQ(c.shown("tSurpriseResult").tone, FieldTone::Cleared);
    EXPECT_FALSE(c.shown("cbOverrun").checked);
}

// An action's error comes back as the error box's text, and the errors it
// carried on after, in order; the controls layer never throws them.
TEST(SessionControls, ErrorsComeBackAsTheErrorBoxesText)
{
    // No dice are scripted, so this also shows that the press stops on the unreadable text before
    // it rolls.
    Controlled c;
    c.controls.set("tAttCF", "12a");
    const ActionOutcome stopped = c.controls.press("bResolveCombat");
    EXPECT_EQ(stopped.error, "'12a' is not a valid floating point value.");
    EXPECT_TRUE(stopped.carriedOn.empty());

    // A flak count it cannot read: the total's change stops, and the
    // resetting button carries on after it.
    const ActionOutcome typed = c.controls.set("tQtyHqs", "x");
    // The flak total is worked out again when a count changes, so here the error comes back from
    // set() itself, not from a later press as with tAttCF.
    EXPECT_EQ(typed.error, "'x' is not a valid integer value.");
    c.controls.set("tShipFlak", "y");
    const ActionOutcome reset = c.controls.press("bResetFlak");
    // `carriedOn` names "y" alone: when the total is recounted during the reset, "x" has already
    // been replaced while "y" still stands. `error` stays empty because the action ran through,
    // and the last two checks show that it finished the field and the total.
    EXPECT_EQ(reset.error, "");
    EXPECT_EQ(reset.carriedOn, Lines{"'y' is not a valid integer value."});
    EXPECT_EQ(c.shown("tShipFlak").text, "0");
    EXPECT_EQ(c.shown("lblFlakPoints").text, "0 pts");
}

// The change of a text or a box runs only when it differs; a pick every
// time; an exit check where the field has one.
TEST(SessionControls, ChangesExitsAndStatesTheTabsExpose)
{
    Controlled c;
    EXPECT_FALSE(c.shown("cbEscort").enabled);
    EXPECT_FALSE(c.shown("tQtyCAP").enabled);
    c.controls.set("cbCAPZone", true);
    EXPECT_TRUE(c.shown("cbEscort").enabled);
    EXPECT_TRUE(c.shown("lblCAP").enabled);
    // Escort starts ticked, so the zone brings the caption that compares with the escort;
    // unticking it brings the plain one.
    EXPECT_EQ(c.shown("lblCAP").text, "# CAP AtA >= Escort AtA");
    c.controls.set("cbEscort", false);
    EXPECT_EQ(c.shown("lblCAP").text, "# CAP Units");
    c.controls.set("cbEscort", false); // no click: the caption stays
    EXPECT_EQ(c.shown("lblCAP").text, "# CAP Units");

    c.controls.set("tQtyHqs", "2");
    c.controls.set("cbFlakAB", std::string("Level 3"));
    const std::string total = c.shown("lblFlakPoints").text;
    EXPECT_NE(total, "2 pts");

    // set() stands for typing and leaves 7 in place; leave() runs the exit check, which brings it
    // down to 4, the top of the range. In the same way a count of -3 becomes 0 on leaving.
    c.controls.set("tQtyPlanes", "7");
    EXPECT_EQ(c.shown("tQtyPlanes").text, "7");
    EXPECT_EQ(c.controls.leave("tQtyPlanes").error, "");
    EXPECT_EQ(c.shown("tQtyPlanes").text, "4");
    c.controls.set("tQtyHqs", "-3");
    c.controls.leave("tQtyHqs");
    EXPECT_EQ(c.shown("tQtyHqs").text, "0");
    const ActionOutcome none = c.controls.leave("tAttAtA"); // no exit check
    EXPECT_EQ(none.error, "");

    // Barrage: a ship fires without a spotter; a target shows its panel and
    // its table's lines, a picked line sets the points.
    c.controls.set("cbAttType", std::string("Ship"));
    EXPECT_FALSE(c.shown("cbSpotter").enabled);
    EXPECT_FALSE(c.shown("cbSpotter").checked);
    c.controls.set("cbDefType", std::string("Supply"));
    EXPECT_TRUE(c.shown("pnlSupplyBarrage").visible);
    EXPECT_FALSE(c.shown("pnlUnitBarrage").visible);
    // A copy from before the pick, so its lines can be compared afterwards. At least two lines are
    // needed because position 1 is picked below, and `position` is empty until something is
    // picked.
    const ControlSnapshot columns = c.shown("lbColumns");
    ASSERT_GE(columns.lines.size(), 2u);
    EXPECT_FALSE(columns.position);
    c.controls.set("lbColumns", 1);
    EXPECT_EQ(c.shown("lbColumns").position, 1);
    EXPECT_EQ(c.shown("lbColumns").text, columns.lines[1]);
    EXPECT_EQ(c.shown("tBarragePoints").text, c.controls.session().barrage.inputs.points);
    // A new session starts with "8" points, so a different text shows that the pick wrote the
    // field.
    EXPECT_NE(c.shown("tBarragePoints").text, "8");
}

// The logs, their "Show Dice" boxes and "Clear" buttons; the Stats lines.
TEST(SessionControls, LogsAndStats)
{
    Controlled c({3, 4, 6, 2});
    c.controls.press("bReinforcements");
    c.controls.set("cbTurnShowDice", false);
    c.controls.press("bRoll11to66");
    // The box acts when a line is written: the first line keeps its "(dr: 7)", from the dice 3 and
    // 4, though the box was unticked before the log is read here.
    const Lines log = c.shown("tTurnResult").lines;
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("(dr: 7)"), std::string::npos) << log[0];
    EXPECT_EQ(log[1].find("(dr:"), std::string::npos) << log[1];
    EXPECT_EQ(c.controls.snapshot(TabId::Stats).controls.at(0).lines, c.controls.session().stats.lines());
    // One each of 2, 3, 4 and 6: the last two dice count although they were rolled with "Show
    // Dice" off.
    EXPECT_EQ(c.controls.snapshot(TabId::Stats).faces, (FaceCounts{0, 1, 1, 1, 0, 1}));
    c.controls.press("bTurnClearResults");
    EXPECT_TRUE(c.shown("tTurnResult").lines.empty());
}

// The snapshot's JSON is searched for pieces rather than compared whole, so a control added to the
// tab does not break the test. The pieces do fix the order of the members within a control.
TEST(SessionJson, StringsAndSnapshots)
{
    // JSON itself asks for escapes below U+0020; DEL is escaped as well, while letters beyond
    // ASCII pass through unchanged.
    const std::pair<std::string, std::string> strings[] = {
        {"plain", R"("plain")"},
        {"a \"b\" \\ c", R"("a \"b\" \\ c")"},
        {"tab\tline\n", R"("tab\tline\n")"},
        {std::string("\x01\x7f", 2), R"("\u0001\u007f")"},
        {"Très", "\"Très\""},
    };
    for (const auto& [text, json] : strings)
        EXPECT_EQ(JsonString(text), json);

    Controlled c;
    c.controls.set("cbCAPZone", true);
    const std::string air = SnapshotJson(c.controls.snapshot(TabId::Air));
    EXPECT_NE(air.find(R"("tQtyCAP":{"kind":"text","text":"0","enabled":true,"visible":true})"), std::string::npos)
        << air;
    EXPECT_NE(air.find(R"("cbFlakAB":{"kind":"list","text":"None","position":0,"items":["None",)"), std::string::npos);
    EXPECT_NE(air.find(R"("lblFlakPoints":{"kind":"field","text":"0 pts","tone":"cleared")"), std::string::npos);
    EXPECT_EQ(OutcomeJson({"Stop.", {"One.", "Two."}}), R"({"error":"Stop.","carriedOn":["One.","Two."]})");
}

} // namespace
} // namespace talvex::tabs
