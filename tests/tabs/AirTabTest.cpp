// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TabTesting.h"

#include <cstdint>
#include <limits>

namespace talvex::tabs {
namespace {

using testing::StopOf;
using testing::TestSession;

using Lines = std::vector<std::string>;

// Drives the air tab as a user would: a test writes typed text into the inputs, calls the action
// of a key, box or button, and compares the fields shown. Scripted dice make the results
// predictable, and the written() stamps show in which order fields were set or that one was left
// alone. An error either stops the action, and StopOf returns its message, or is shown while the
// action goes on, and lands in carriedOn. The flak total is stored by updateFlak and used later by
// resolveFlak, so inputs must be followed by the action that reads them.
Lines TextsOf(const std::vector<ResultLine>& lines)
{
    Lines texts;
    for (const ResultLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

// ---- Air to air ------------------------------------------------------------

// Both dice, then both ratings as typed, reach the result; nothing is painted.
TEST(AirTab, ResolveAtAShowsTheDiceAndTheResult)
{
    // The roll shown includes attacker minus defender: 1+2 with 5 against 3 gives 3 + 2 = 5. In
    // the last case 12 + 2147483647 + 2147483648 = 4294967307, which 32-bit arithmetic could not
    // hold.
    struct Case {
        std::vector<int> dice; // 2d6, hit die
        std::string attacker, defender, diceText, result;
    };
    // clang-format off
    const Case cases[] = {
        {{4, 4, 6}, "4", "4", "AtA DR: 8 / Hit dr: 6", "Attacker & Defender Hit & Abort"},
        {{1, 2, 6}, "5", "3", "AtA DR: 5 / Hit dr: 6", "Attacker Hit & Abort"},
        {{3, 3, 5}, "-2", "-5", "AtA DR: 9 / Hit dr: 5", "Defender Abort"},
        {{6, 6, 1}, "2147483647", "-2147483648", "AtA DR: 4294967307 / Hit dr: 1", "Defender Abort"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attacker + " against " + c.defender);
        TestSession t;
        AirTab& air = t.session.air;
        air.inputs.attackerRating = c.attacker;
        air.inputs.defenderRating = c.defender;
        t.script(c.dice);
        air.resolveAtA();
        EXPECT_EQ(air.ataDice.text(), c.diceText);
        EXPECT_EQ(air.ataResult.text(), c.result);
        EXPECT_EQ(air.ataResult.tone(), FieldTone::Cleared);
        // The stamps grow with each write, so this fixes the order: the dice first, then the
        // result.
        EXPECT_LT(air.ataDice.written(), air.ataResult.written());
        EXPECT_EQ(t.diceRolled(), 3);
    }
}

// The dice come first: a rating it cannot read stops it with them rolled, the
// attacker's read before the defender's, the last results still shown.
TEST(AirTab, ResolveAtARollsBeforeReadingTheRatings)
{
    struct Case {
        std::string attacker, defender, message;
    };
    // In the first case both ratings are unreadable and only the attacker's is reported, which
    // proves the order of reading.
    const Case cases[] = {
        {"1.5", "abc", "'1.5' is not a valid integer value"},
        {"", "4", "'' is not a valid integer value"},
        {"4", "four", "'four' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TestSession t;
        AirTab& air = t.session.air;
        // Three dice for the good resolution and three for the one that fails; they differ, so
        // dice shown by mistake would be noticed.
        t.script({4, 4, 6, 1, 1, 1});
        air.resolveAtA();
        // Writing the same result again would leave the text equal; the stamp catches that too.
        const std::uint64_t written = air.ataResult.written();
        air.inputs.attackerRating = c.attacker;
        air.inputs.defenderRating = c.defender;
        EXPECT_EQ(StopOf([&] { air.resolveAtA(); }), c.message);
        // The chance inputs read the ratings in the same order and fail with the same message, but
        // roll nothing.
        EXPECT_EQ(StopOf([&] { air.ataChanceInputs(); }), c.message);
        // Six and not three: the failed resolution used up its dice, although the field still
        // shows the first roll.
        EXPECT_EQ(t.diceRolled(), 6);
        EXPECT_EQ(air.ataDice.text(), "AtA DR: 8 / Hit dr: 6");
        EXPECT_EQ(air.ataResult.text(), "Attacker & Defender Hit & Abort");
        EXPECT_EQ(air.ataResult.written(), written);
    }
}

// ---- The flak total ----------------------------------------------------------

struct FlakSources {
    // The defaults add up to 0 points, so a case lists just the sources it needs. The cases fill
    // the fields by position, so their order must not change.
    AirBase airBase = AirBase::None;
    std::string hqs = "0", shipFlak = "0";
    // The escort matters to the total only inside a patrol zone, where CAP units without one count
    // twice.
    bool capZone = false, escort = true;
    std::string cap = "0";
    bool bombers = false;
};

// Only stores the inputs, as typing or ticking alone would. The total, the captions and the
// enabled boxes stay as they were until updateFlak or a click action is called.
void SetSources(AirTab& air, const FlakSources& s)
{
    air.inputs.airBase = s.airBase;
    air.inputs.hqs = s.hqs;
    air.inputs.shipFlak = s.shipFlak;
    air.inputs.capZone = s.capZone;
    air.inputs.escort = s.escort;
    air.inputs.cap = s.cap;
    air.inputs.strategicBombers = s.bombers;
}

// An air base gives one point less than its level. Level 3, 2 HQs and 3 ship flak make 2 + 2 + 3 =
// 7, capped at 5; bombers then halve the 5 to 2.5, rounded up to 3. Halving before the cap would
// give 4.
TEST(AirTab, FlakTotalFollowsEverySource)
{
    struct Case {
        const char* name;
        FlakSources sources;
        // The header and the stored points differ in the last case alone: the header shows the
        // full -4294967296, while the stored value stops at the 32-bit minimum. The cap of 5
        // bounds the total from above only.
        std::string header;
        std::int32_t points;
    };
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    // clang-format off
    const Case cases[] = {
        {"level 1 adds nothing",                  {AirBase::Level1},                              "0 pts", 0},
        {"level 2",                               {AirBase::Level2},                              "1 pts", 1},
        {"level 3 and HQs",                       {AirBase::Level3, "2"},                         "4 pts", 4},
        {"ship flak, capped at 5",                {AirBase::Level3, "2", "3"},                    "5 pts", 5},
        {"bombers halve the capped total, up",    {AirBase::Level3, "2", "3", false, true, "0", true}, "3 pts", 3},
        {"bombers halve 2",                       {AirBase::None, "2", "0", false, true, "0", true},   "1 pts", 1},
        {"CAP with escort count once",            {AirBase::None, "0", "0", true, true, "2"},     "2 pts", 2},
        {"CAP without escort count twice",        {AirBase::None, "0", "0", true, false, "2"},    "4 pts", 4},
        {"CAP without escort, capped",            {AirBase::None, "0", "0", true, false, "3"},    "5 pts", 5},
        {"CAP outside a patrol zone is not read", {AirBase::Level2, "0", "0", false, false, "x"}, "1 pts", 1},
        {"a negative count lowers it",            {AirBase::None, "-2"},                          "-2 pts", -2},
        {"counts in the billions never wrap",     {AirBase::None, "2147483647", "2147483647"},    "5 pts", 5},
        {"twice the lowest count, stored at the 32-bit limit",
         {AirBase::None, "0", "0", true, false, "-2147483648"}, "-4294967296 pts", kLowest},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        AirTab& air = t.session.air;
        // No box is clicked here, so the total must follow the ticks in the inputs, not whether
        // the boxes are usable.
        SetSources(air, c.sources);
        air.updateFlak();
        EXPECT_EQ(air.flakTotal.text(), c.header);
        EXPECT_EQ(air.flakPoints(), c.points);
        EXPECT_EQ(air.flakChanceInputs().flakPoints, c.points);
    }
}

// A count it cannot read stops the total there: the stored total keeps the
// sum of the sources before it, neither capped nor halved, and the header
// stays as it was.
TEST(AirTab, UnreadableCountKeepsTheSumBeforeIt)
{
    // The sources are added in the order air base, HQs, ship flak, CAP units. Level 3 gives 2; 9
    // HQs make 11; 1 ship flak makes 12. Each case fails one source later than the one before.
    struct Case {
        const char* name;
        FlakSources sources;
        std::string message;
        std::int32_t points;
    };
    // clang-format off
    const Case cases[] = {
        {"HQs",        {AirBase::Level3, "", "1"},                        "'' is not a valid integer value", 2},
        {"ship flak",  {AirBase::Level3, "9", "x", false, true, "0", true}, "'x' is not a valid integer value", 11},
        {"CAP units",  {AirBase::Level3, "9", "1", true, false, "y"},      "'y' is not a valid integer value", 12},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        AirTab& air = t.session.air;
        // A good total of 3 comes first, so that a kept header can be told from the "0 pts" of the
        // start.
        air.inputs.hqs = "3";
        air.updateFlak();
        const std::uint64_t written = air.flakTotal.written();
        SetSources(air, c.sources);
        EXPECT_EQ(StopOf([&] { air.updateFlak(); }), c.message);
        EXPECT_EQ(air.flakPoints(), c.points);
        EXPECT_EQ(air.flakTotal.text(), "3 pts");
        EXPECT_EQ(air.flakTotal.written(), written);
    }
}

// A resolution in between rolls against the partial total: 2 + 11 = 13,
// two aborts.
TEST(AirTab, FlakResolvedAgainstAPartialTotal)
{
    TestSession t;
    AirTab& air = t.session.air;
    SetSources(air, {AirBase::Level3, "9", ""});
    EXPECT_NE(StopOf([&] { air.updateFlak(); }), "");
    air.inputs.planes = "2";
    t.script({1, 1, 1, 1, 2});
    // This succeeds although the ship flak is still unreadable, so a resolution takes the stored
    // total and does not work it out again.
    air.resolveFlak();
    EXPECT_EQ(TextsOf(air.flakPlanes), (Lines{"1. Abort", "2. Abort"}));
}

// ---- Exit checks ---------------------------------------------------------------

// Leaving a count keeps it within bounds; a count set so runs the total again.
TEST(AirTab, LeavingACountKeepsItInBounds)
{
    // Pointers to members let one loop cover four fields, each with the action run on leaving it.
    struct Case {
        std::string AirInputs::*count;
        void (AirTab::*leave)();
        // "03" is kept as "03": a count within bounds is not rewritten, not even to tidy it. The
        // planes have bounds 1 to 4, while the other counts only have the lower bound 0.
        std::string typed, kept, header;
    };
    // clang-format off
    const Case cases[] = {
        {&AirInputs::planes,   &AirTab::leavePlanes,   "7",          "4",  "0 pts"},
        {&AirInputs::planes,   &AirTab::leavePlanes,   "2147483647", "4",  "0 pts"},
        {&AirInputs::planes,   &AirTab::leavePlanes,   "0",          "1",  "0 pts"},
        {&AirInputs::planes,   &AirTab::leavePlanes,   "-3",         "1",  "0 pts"},
        {&AirInputs::planes,   &AirTab::leavePlanes,   "03",         "03", "0 pts"},
        {&AirInputs::hqs,      &AirTab::leaveHqs,      "-2",         "0",  "0 pts"},
        {&AirInputs::hqs,      &AirTab::leaveHqs,      "2",          "2",  "2 pts"},
        {&AirInputs::shipFlak, &AirTab::leaveShipFlak, "-4",         "0",  "0 pts"},
        {&AirInputs::shipFlak, &AirTab::leaveShipFlak, "8",          "8",  "5 pts"},
        {&AirInputs::cap,      &AirTab::leaveCap,      "-1",         "0",  "0 pts"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestSession t;
        AirTab& air = t.session.air;
        // Without the patrol zone the CAP count would not enter the total, and its case would
        // prove nothing.
        air.inputs.capZone = true;
        air.inputs.*c.count = c.typed;
        air.updateFlak(); // as each keystroke does
        (air.*c.leave)();
        EXPECT_EQ(air.inputs.*c.count, c.kept);
        // For a negative count the total was below 0 after the keystroke. "0 pts" here shows that
        // setting the count back ran the total again.
        EXPECT_EQ(air.flakTotal.text(), c.header);
        EXPECT_TRUE(t.carriedOn.empty());
    }
}

TEST(AirTab, LeavingACountItCannotReadStopsAndKeepsIt)
{
    // The text is kept so that the user can correct it; an empty count is not quietly turned into
    // "0" either.
    TestSession t;
    AirTab& air = t.session.air;
    air.inputs.planes = "two";
    EXPECT_EQ(StopOf([&] { air.leavePlanes(); }), "'two' is not a valid integer value");
    EXPECT_EQ(air.inputs.planes, "two");
    air.inputs.cap = "";
    EXPECT_EQ(StopOf([&] { air.leaveCap(); }), "'' is not a valid integer value");
    EXPECT_EQ(air.inputs.cap, "");
}

// The count set back to 0 runs the total as an event of its own: an error
// there is carried on after, and the count keeps its new text.
TEST(AirTab, CountSetByAnExitCarriesOnAfterAnError)
{
    TestSession t;
    AirTab& air = t.session.air;
    air.inputs.hqs = "-1";
    air.inputs.shipFlak = "x";
    // The empty string says that leaving the field was not stopped; the error must show up in
    // carriedOn instead.
    EXPECT_EQ(StopOf([&] { air.leaveHqs(); }), "");
    EXPECT_EQ(t.carriedOn, Lines{"'x' is not a valid integer value"});
    EXPECT_EQ(air.inputs.hqs, "0");
}

// ---- Patrol zone, escort, strategic bombers --------------------------------------

TEST(AirTab, PatrolZoneEscortAndBombersClicks)
{
    // A click takes two steps here: the test sets the tick, as the box itself would, and then
    // calls the action that reacts to it.
    TestSession t;
    AirTab& air = t.session.air;
    // Start-up: the escort box ticked but unusable, its caption as for none.
    EXPECT_TRUE(air.inputs.escort);
    EXPECT_FALSE(air.escortEnabled());
    EXPECT_FALSE(air.capEnabled());
    EXPECT_EQ(air.capCaption(), "# CAP Units");

    air.inputs.capZone = true;
    air.clickCapZone();
    EXPECT_TRUE(air.escortEnabled() && air.inputs.escort && air.capEnabled());
    EXPECT_EQ(air.capCaption(), "# CAP AtA >= Escort AtA");

    air.inputs.cap = "2";
    air.updateFlak();
    EXPECT_EQ(air.flakTotal.text(), "2 pts");
    // Without an escort the 2 CAP units count twice, so the total goes from 2 to 4.
    air.inputs.escort = false;
    air.clickEscort();
    EXPECT_EQ(air.flakTotal.text(), "4 pts");
    EXPECT_EQ(air.capCaption(), "# CAP Units");

    // The bombers box runs the zone's action: escort ticked again, CAP "0".
    air.inputs.strategicBombers = true;
    // Ticking this box therefore throws away the CAP count and the unticked escort set above, and
    // the total falls from 4 to 0.
    air.clickStrategicBombers();
    EXPECT_TRUE(air.inputs.escort && air.escortEnabled() && air.capEnabled());
    EXPECT_EQ(air.inputs.cap, "0");
    EXPECT_EQ(air.capCaption(), "# CAP AtA >= Escort AtA");
    EXPECT_EQ(air.flakTotal.text(), "0 pts");

    air.inputs.cap = "3";
    air.updateFlak();
    EXPECT_EQ(air.flakTotal.text(), "2 pts"); // 3 halved up
    air.inputs.capZone = false;
    // Leaving the zone clears the CAP count, so the 3 units cannot come back into the total when
    // the zone is ticked again.
    air.clickCapZone();
    EXPECT_TRUE(air.inputs.escort);
    EXPECT_FALSE(air.escortEnabled() || air.capEnabled());
    EXPECT_EQ(air.inputs.cap, "0");
    EXPECT_EQ(air.flakTotal.text(), "0 pts");
    EXPECT_TRUE(t.carriedOn.empty());
}

// A click whose total fails stops there: what it set before stays, what
// comes after is left as it was.
TEST(AirTab, BoxClickStopsWhereTheTotalFails)
{
    // The state after the failed click. It mixes new and old values on purpose, since that mix
    // shows how far the action got.
    struct Shows {
        bool escort, escortEnabled, capEnabled;
        std::string caption, cap;
    };
    struct Case {
        const char* name;
        // Prepares the tab and puts the unreadable count in last or without running the total, so
        // that the failure comes in the click under test and not in the preparation.
        std::function<void(AirTab&)> before;
        void (AirTab::*click)();
        Shows shows;
    };
    const Case cases[] = {
        {"escort unticked: the caption stays",
         [](AirTab& air) {
             air.inputs.capZone = true;
             air.clickCapZone();
             air.inputs.cap = "2";
             // The empty HQs count makes the total fail after the escort is unticked but before
             // the caption is changed.
             air.inputs.hqs = "";
             air.inputs.escort = false;
         },
         &AirTab::clickEscort,
         {false, true, true, "# CAP AtA >= Escort AtA", "2"}},
        {"zone ticked: the escort box usable, the units not yet",
         [](AirTab& air) {
             // Already unreadable when the zone is ticked: the total fails once the escort box is
             // usable, and the CAP field is not enabled any more.
             air.inputs.shipFlak = "z";
             air.inputs.capZone = true;
         },
         &AirTab::clickCapZone,
         {true, true, false, "# CAP Units", "0"}},
        {"zone unticked with escort off: fails inside ticking the escort box",
         [](AirTab& air) {
             air.inputs.capZone = true;
             air.clickCapZone();
             air.inputs.escort = false;
             // Runs while the counts are still readable, so the caption properly changes to "# CAP
             // Units" before the fault is put in.
             air.clickEscort();
             air.inputs.cap = "3";
             // Unticking the zone first disables the escort box and ticks it again, which runs the
             // total. That fails here, so the CAP field stays enabled and keeps its "3".
             air.inputs.shipFlak = "z";
             air.inputs.capZone = false;
         },
         &AirTab::clickCapZone,
         {true, false, true, "# CAP Units", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        AirTab& air = t.session.air;
        c.before(air);
        // Taken after the preparation, which may itself have written the header.
        const std::string header = air.flakTotal.text();
        EXPECT_NE(StopOf([&] { (air.*c.click)(); }), "");
        EXPECT_EQ(air.inputs.escort, c.shows.escort);
        EXPECT_EQ(air.escortEnabled(), c.shows.escortEnabled);
        EXPECT_EQ(air.capEnabled(), c.shows.capEnabled);
        EXPECT_EQ(air.capCaption(), c.shows.caption);
        EXPECT_EQ(air.inputs.cap, c.shows.cap);
        EXPECT_EQ(air.flakTotal.text(), header);
        // The error has to stop the click itself; if it were carried on from, the rest of the
        // action would still run.
        EXPECT_TRUE(t.carriedOn.empty());
    }
}

// ---- Reset and resolution ----------------------------------------------------------

TEST(AirTab, ResetBringsBackTheStart)
{
    TestSession t;
    AirTab& air = t.session.air;
    // Moves the inputs away from their start values, so that a field the reset forgets is noticed.
    // The clicks below do the same for the boxes and captions.
    SetSources(air, {AirBase::Level3, "2", "1", true, true, "2", false});
    air.clickCapZone();
    air.inputs.escort = false;
    air.clickEscort();
    air.inputs.strategicBombers = true;
    air.clickStrategicBombers();
    air.inputs.planes = "3";
    t.script({6, 6, 1, 1, 2, 3});
    air.resolveFlak();
    // With an empty list the check after the reset would pass without the reset clearing anything.
    ASSERT_FALSE(air.flakPlanes.empty());

    air.resetFlak();
    EXPECT_EQ(air.inputs.planes, "1");
    EXPECT_EQ(air.inputs.airBase, AirBase::None);
    EXPECT_EQ(air.inputs.hqs, "0");
    EXPECT_EQ(air.inputs.shipFlak, "0");
    EXPECT_EQ(air.inputs.cap, "0");
    EXPECT_FALSE(air.inputs.capZone || air.inputs.strategicBombers);
    EXPECT_TRUE(air.inputs.escort);
    EXPECT_FALSE(air.escortEnabled() || air.capEnabled());
    EXPECT_TRUE(air.flakPlanes.empty());
    EXPECT_EQ(air.flakDice.text(), "");
    EXPECT_EQ(air.flakTotal.text(), "0 pts");
    // The stored points are checked beside the header, because a resolution uses them and the two
    // can differ.
    EXPECT_EQ(air.flakPoints(), 0);
}

// Setting the HQs runs the total, which fails on the ship flak: the error is
// shown with the HQs and the air base already reset and the header as it
// was, and the reset carries on to its end.
TEST(AirTab, ResetCarriesOnAfterAnErrorInTheTotal)
{
    TestSession t;
    AirTab& air = t.session.air;
    SetSources(air, {AirBase::Level3, "2"});
    air.updateFlak();
    // Set without running the total, so the header still shows 4 from level 3 and 2 HQs when the
    // reset begins.
    air.inputs.shipFlak = "x";
    std::vector<std::string> whenShown;
    // Called while the error is being shown, so it records the tab halfway through the reset;
    // afterwards that state is gone.
    t.onCarriedOn = [&] {
        whenShown.push_back(air.inputs.hqs + "|" + air.inputs.shipFlak + "|"
                            + CaptionOf(kAirBaseItems, air.inputs.airBase) + "|" + air.flakTotal.text());
    };
    EXPECT_EQ(StopOf([&] { air.resetFlak(); }), "");
    EXPECT_EQ(t.carriedOn, Lines{"'x' is not a valid integer value"});
    // One entry also means the error came once: the ship flak is set to "0" next, and the totals
    // after that can be read.
    EXPECT_EQ(whenShown, Lines{"0|x|None|4 pts"});
    EXPECT_EQ(air.inputs.shipFlak, "0");
    EXPECT_EQ(air.flakTotal.text(), "0 pts");
}

// The first plane picked takes the hit, the later ones only abort. In the case of 17, 12 + 5
// points give three aborts among 4 planes: 6 names no plane, 3 takes the hit, the second 3 and the
// 5 are rolled again, then 1 and 4 abort, and plane 2 is left. The dice text shows the bare 12,
// without the flak points.
TEST(AirTab, ResolveFlakWritesEveryPlaneLine)
{
    struct Case {
        const char* name;
        AirBase airBase;
        std::string hqs, planes;
        std::vector<int> dice; // 2d6, hit die, then the planes picked
        std::string diceText;
        // One line per plane, so its length is also the planes count after it is brought within
        // 1..4.
        Lines lines;
        std::string planesAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"8: no abort, the hit die ignored", AirBase::None, "0", "3", {4, 4, 6},
         "Flak DR: 8 / Hit dr : 6", {"1. OK", "2. OK", "3. OK"}, "3"},
        {"the air base's point makes 11: a hit and two aborts", AirBase::Level2, "0", "2", {5, 5, 4, 2, 1},
         "Flak DR: 10 / Hit dr : 4", {"1. Abort", "2. Hit & Abort"}, "2"},
        {"17: dice naming no plane, or one aborted, are rolled again", AirBase::Level3, "3", "4",
         {6, 6, 4, 6, 3, 3, 5, 1, 4},
         "Flak DR: 12 / Hit dr : 4", {"1. Abort", "2. OK", "3. Hit & Abort", "4. Abort"}, "4"},
        {"0 planes: one, before the dice", AirBase::Level3, "3", "0", {6, 6, 6, 1},
         "Flak DR: 12 / Hit dr : 6", {"1. Hit & Abort"}, "1"},
        {"9 planes: four, before the dice", AirBase::Level3, "3", "9", {6, 6, 6, 1, 2, 3},
         "Flak DR: 12 / Hit dr : 6", {"1. Hit & Abort", "2. Abort", "3. Abort", "4. OK"}, "4"},
        {"a count within 1..4 stays as typed", AirBase::None, "0", "+2", {2, 2, 1},
         "Flak DR: 4 / Hit dr : 1", {"1. OK", "2. OK"}, "+2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        AirTab& air = t.session.air;
        air.inputs.airBase = c.airBase;
        air.inputs.hqs = c.hqs;
        // Needed before resolving: setting the inputs alone would leave the stored total at 0.
        air.updateFlak();
        air.inputs.planes = c.planes;
        // The chance inputs already give the bounded count: 1 for "0" and 4 for "9".
        EXPECT_EQ(air.flakChanceInputs().planes, static_cast<int>(c.lines.size()));
        t.script(c.dice);
        air.resolveFlak();
        EXPECT_EQ(air.flakDice.text(), c.diceText);
        EXPECT_EQ(TextsOf(air.flakPlanes), c.lines);
        EXPECT_EQ(air.inputs.planes, c.planesAfter);
        // Every scripted die must be used, so a missing re-roll is noticed as well as one too
        // many.
        EXPECT_EQ(t.diceRolled(), static_cast<std::int64_t>(c.dice.size()));
        // Written in order: the dice, then each plane from the top.
        std::uint64_t previous = air.flakDice.written();
        for (const ResultLine& line : air.flakPlanes) {
            // Strictly greater, so two lines sharing one stamp would fail as well.
            EXPECT_GT(line.written, previous);
            previous = line.written;
        }
    }
}

// A planes count it cannot read stops it before any die: the list already
// cleared, the last flak dice still shown.
TEST(AirTab, UnreadablePlanesCountStopsBeforeAnyDie)
{
    TestSession t;
    AirTab& air = t.session.air;
    t.script({4, 4, 6});
    air.resolveFlak();
    ASSERT_EQ(TextsOf(air.flakPlanes), Lines{"1. OK"});
    air.inputs.planes = "x";
    EXPECT_EQ(StopOf([&] { air.resolveFlak(); }), "'x' is not a valid integer value");
    EXPECT_TRUE(air.flakPlanes.empty());
    EXPECT_EQ(air.flakDice.text(), "Flak DR: 8 / Hit dr : 6");
    // Still the three dice of the first resolution. Unlike resolveAtA, this action reads its count
    // before it rolls.
    EXPECT_EQ(t.diceRolled(), 3);
}

// The inputs as typed, with the total a resolution would use.
TEST(AirTab, InputsInWords)
{
    TestSession t;
    AirTab& air = t.session.air;
    EXPECT_EQ(air.inputsText(), "AtA 4 against 4; flak 0 pts, 1 plane");
    // The leading blank is kept, hence the two spaces in the expected text, and "%1" must come
    // through as typed and not be taken for a placeholder.
    air.inputs.attackerRating = " 7";
    air.inputs.defenderRating = "%1";
    // Shown as 9, though a resolution would use 4: the words repeat what was typed.
    air.inputs.planes = "9";
    SetSources(air, {AirBase::Level3, "9", ""});
    // The total stops at the empty ship flak with 2 + 9 = 11 stored, and the words give this
    // number, not the header's "0 pts".
    EXPECT_NE(StopOf([&] { air.updateFlak(); }), "");
    EXPECT_EQ(air.inputsText(), "AtA  7 against %1; flak 11 pts, 9 planes");
}

} // namespace
} // namespace talvex::tabs
