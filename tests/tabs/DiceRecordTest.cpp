// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/DiceRecord.h"
#include "tabs/SessionControls.h"

#include "core/dice/PhraseSeed.h"
#include "tabs/RecordCheck.h"
#include "tabs/RecordFormat.h"
#include "tabs/RecordReader.h"
#include "tabs/ResultsCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvex::tabs {
namespace {

using Lines = std::vector<std::string>;

// A session sealed by a phrase, each action recorded as a front end records it.
struct SealedGame {
    // The dice seed and the record's heading come from the same phrase and separator. CheckRecord
    // replays from that heading, so a difference between the two would make even a faithful game
    // fail its check. begin() must also come before the first add(), which otherwise throws.
    explicit SealedGame(const std::string& phrase = "amber fox 42") : controls(SeedFromPhrase(phrase), ".")
    {
        record.begin(phrase, ".");
    }

    // Plays the step first and records it afterwards, because the record needs the errors it
    // showed and the results as they stand once it is done. The outcome is handed back so that a
    // test can look at the error itself.
    ActionOutcome play(const RecordStep& step)
    {
        const ActionOutcome outcome = PlayStep(controls, step);
        // Only a press passes on results, those of the tab that holds the button. A press that an
        // error stopped passes them too, so its record has the error line first and then the tab's
        // result lines.
        record.add(step, outcome,
                   step.verb == RecordVerb::Press ? CopyResultsText(controls, controls.tabOf(step.name)) : "");
        return outcome;
    }

    // Seeded from the phrase but not sealed, so this session keeps no record of its own and the
    // text under test comes from `record` alone.
    SessionControls controls;
    DiceRecord record;
};

// A short game over four tabs: a ground combat, a barrage, an attrition
// roll, the initiative, a combat stopped by a field it cannot read, and flak
// counts whose change and exit check show error boxes.
const std::vector<RecordStep>& ShortGame()
{
    // The order matters. Picking Supply comes before the list item, and it also hides the panel
    // that a later test needs hidden. The "x" typed into tShipFlak stays there, so the two tQtyHqs
    // steps after it show the error for 'x' although their own value is -1.
    static const std::vector<RecordStep> steps{
        TextStep("tAttCF", "9"),
        SpinStep("udAttAR", 1),
        TextStep("tDefCF", "1"),
        CaptionStep("cbTerrain", "Close"),
        BoxStep("cbOverrun", true),
        PressStep("bResolveCombat"),
        CaptionStep("cbDefType", "Supply"),
        ItemStep("lbColumns", 2),
        PressStep("bResolveBarrage"),
        PressStep("Button1"),
        PressStep("bInitiative"),
        TextStep("tAttCF", "12a"),
        PressStep("bResolveCombat"),
        TextStep("tShipFlak", "x"),
        TextStep("tQtyHqs", "-1"),
        LeaveStep("tQtyHqs"),
    };
    return steps;
}

// Plays a new game on each call. The phrase fixes the dice, so two calls give the same text, and
// tests can compare a record with one made elsewhere.
std::string ShortGameRecord()
{
    SealedGame game;
    for (const RecordStep& step : ShortGame())
        game.play(step);
    return game.record.text();
}

// The reverse of JoinLines: "a\nb\n" becomes {"a", "b"}. Without the pop the text after the last
// line end would count as a third, empty line, and tests that look at the first character of each
// line or at the last line would trip over it.
Lines SplitLines(const std::string& text)
{
    Lines lines = ResultLines(text);
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // after the last line end
    return lines;
}

// Ends every line with "\n", the last one included, so splitting a record and joining it again
// gives back the same text and an edit made in between is the only difference.
std::string JoinLines(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The index of the first line `line`, from `from`.
std::size_t Find(const Lines& lines, const std::string& line, std::size_t from = 0)
{
    // A missing line fails the test but does not stop it: the index returned is then lines.size().
    // A caller that goes on to index with it has to check the bound first.
    const auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
    if (at == lines.end())
        ADD_FAILURE() << "no line " << line;
    return static_cast<std::size_t>(at - lines.begin());
}

// The "!" and "|" lines after the action at `index`, joined by "\n".
std::string ShownAfter(const Lines& lines, std::size_t index)
{
    std::string shown;
    // Stops at the next action line or at the end of the record, so an action that showed nothing
    // gives an empty string. The separator goes before each line but the first, which leaves no
    // "\n" at the end, the form in which RecordCheck gives its `recorded` and `expected` texts.
    for (std::size_t i = index + 1; i < lines.size() && (lines[i][0] == '!' || lines[i][0] == '|'); ++i)
        shown += (shown.empty() ? "" : "\n") + lines[i];
    return shown;
}

TEST(DiceRecord, WritesEachActionAndWhatItShowed)
{
    const Lines lines = SplitLines(ShortGameRecord());
    Lines actionsAndErrors;
    // Result lines are left out here because their content hangs on the dice. The loop over
    // `heads` below looks at how they begin instead.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(actionsAndErrors),
                 [](const std::string& line) { return line[0] != '|'; });
    EXPECT_EQ(actionsAndErrors, (Lines{
                                    "Talvex Aide dice record, format 1",
                                    "phrase amber fox 42",
                                    "separator .",
                                    "text tAttCF 9",
                                    "step udAttAR 1",
                                    "text tDefCF 1",
                                    "caption cbTerrain Close",
                                    "box cbOverrun true",
                                    "press bResolveCombat",
                                    "caption cbDefType Supply",
                                    "item lbColumns 2",
                                    "press bResolveBarrage",
                                    "press Button1",
                                    "press bInitiative",
                                    "text tAttCF 12a",
                                    "press bResolveCombat",
                                    "! '12a' is not a valid floating point value.",
                                    "text tShipFlak x",
                                    "! 'x' is not a valid integer value.",
                                    "text tQtyHqs -1",
                                    "! 'x' is not a valid integer value.",
                                    "leave tQtyHqs",
                                    "! 'x' is not a valid integer value.", // carried on
                                }));
    // Each press that rolled is followed by its tab's results, inputs first.
    const std::pair<const char*, const char*> heads[] = {
        {"press bResolveCombat", "| Ground: attacker 9 CF, AR 4; defender 1 CF, AR 3, hedgehog 0; Close; overrun"},
        {"press bResolveBarrage", "| Barrage: "},
        {"press Button1", "| Misc.: "},
        {"press bInitiative", "| Turn"},
    };
    // Find returns the first match, so "press bResolveCombat" means the combat that was resolved,
    // not the later one stopped by 12a.
    for (const auto& [press, head] : heads) {
        const std::size_t at = Find(lines, press);
        // Guards the two reads below, also when Find came back with lines.size().
        ASSERT_LT(at + 2, lines.size());
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with head". The tests below use the same form for messages.
        EXPECT_EQ(lines[at + 1].rfind(head, 0), 0u) << press << ": " << lines[at + 1];
        EXPECT_EQ(lines[at + 2][0], '|') << press;
    }

    // Carried-on boxes before the one that stopped the action.
    DiceRecord record;
    record.begin("amber fox 42", ",");
    // The outcome lists its stopping error apart from the carried-on ones. The record must write
    // them in the order they were shown: first., second., then stopped., and the results after all
    // of them.
    record.add(PressStep("bFlak"), ActionOutcome{"stopped.", {"first.", "second."}},
               "Air: 1 plane\nFlak Points: 2 pts");
    // The results text handed over with a text step must not reach the record, since only a press
    // has result lines.
    record.add(TextStep("tAttCF", "9"), ActionOutcome{}, "no results after a text");
    EXPECT_EQ(record.text(), "Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator ,\npress bFlak\n"
                             "! first.\n! second.\n! stopped.\n| Air: 1 plane\n| Flak Points: 2 pts\ntext tAttCF 9\n");
}

TEST(DiceRecord, RefusesWhatNoRecordHolds)
{
    DiceRecord record;
    // No begin() yet, so there is no phrase that the action could follow from.
    EXPECT_THROW(record.add(PressStep("bFlak"), {}, ""), std::logic_error);
    // A begin() that throws leaves the record free to be begun properly, as the valid call below
    // shows. That call also drops the white space around the phrase.
    EXPECT_THROW(record.begin(" \n", "."), PhraseRefused);
    EXPECT_THROW(record.begin("amber fox 42", ";"), std::invalid_argument);
    record.begin("  amber fox 42\n", ".");
    const std::string begun = record.text();
    EXPECT_EQ(begun, "Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator .\n");

    // From here each add breaks one rule, the numeric ones by exactly one: a text one byte too
    // long, a position one too high, a step one too low. Then come a name with a space in it and a
    // byte that is not UTF-8.
    EXPECT_THROW(record.add(TextStep("tAttCF", std::string(kRecordMaxTextBytes + 1, '9')), {}, ""), std::length_error);
    EXPECT_THROW(record.add(ItemStep("cbTerrain", kRecordMaxPosition + 1), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(SpinStep("udAttAR", -kRecordMaxDelta - 1), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(PressStep("b Flak"), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(TextStep("tAttCF", "\xFF"), {}, ""), std::invalid_argument);
    // The results are exactly as long as a line may be, so it is the "| " put before them that
    // takes the line over the limit.
    EXPECT_THROW(record.add(PressStep("bFlak"), {}, std::string(kRecordMaxLineBytes, 'x')), std::length_error);
    // A refused action must leave nothing behind, not even its own line when only the results
    // after it were too long. Half an action would make the record unreadable or false.
    EXPECT_EQ(record.text(), begun);
}

TEST(RecordCheck, AFaithfulRecordHolds)
{
    const std::string text = ShortGameRecord();
    const RecordCheck check = CheckRecord(text);
    EXPECT_EQ(check.verdict, RecordVerdict::Holds);
    EXPECT_TRUE(check.ok);
    // Step is a line number counted from 1, so 0 means that no line is at fault.
    EXPECT_EQ(check.step, 0);
    EXPECT_EQ(check.message, "The record holds: 16 actions, every result follows from the phrase.");

    // What mail programs and editors do to lines changes nothing.
    const std::pair<const char*, std::function<std::string(std::string)>> mailed[] = {
        {"CRLF line ends",
         [](std::string t) {
             // Puts "\r\n" in place of each "\n" and copies every other character as it is.
             std::string crlf;
             for (const char c : t)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }},
        {"no last line end", [](std::string t) { return t.substr(0, t.size() - 1); }},
        {"a byte order mark", [](std::string t) { return "\xEF\xBB\xBF" + t; }},
        {"blank lines and trailing spaces",
         [](std::string t) {
             std::string spaced = "\n \n";
             for (const char c : t)
                 spaced += c == '\n' ? std::string(" \t\n\n") : std::string(1, c);
             return spaced;
         }},
    };
    for (const auto& [what, mail] : mailed) {
        const RecordCheck after = CheckRecord(mail(text));
        EXPECT_TRUE(after.ok) << what << ": " << after.message;
    }
}

// Each change of a faithful record is found at the first action whose
// results it changes, with what the dice give and what the record says.
TEST(RecordCheck, FindsTheFirstActionThatDiffers)
{
    // The indexes below are taken from the unedited record. An edit that adds or removes lines
    // shifts everything behind it, which is why each case states the step as it is in the edited
    // record.
    const Lines faithful = SplitLines(ShortGameRecord());
    const std::size_t combat = Find(faithful, "press bResolveCombat");
    const std::size_t initiative = Find(faithful, "press bInitiative");
    // Searching from combat + 1 skips the first press of the same button and finds the one stopped
    // by 12a.
    const std::size_t stopped = Find(faithful, "press bResolveCombat", combat + 1);
    const std::size_t misc = Find(faithful, "press Button1");

    struct Case {
        const char* what;
        std::function<void(Lines&)> edit;
        std::size_t step;                             // its index in the edited record
        std::string recorded;                         // the record's lines there
        std::function<void(const std::string&)> dice; // checks what the dice give there
    };
    // Makes a check for cases where the edit touches only what the record says, so the dice must
    // still give the faithful lines. `index` is captured by value because the parameter is gone by
    // the time the returned check runs.
    const auto same = [&](std::size_t index) {
        return [&, index](const std::string& expected) { EXPECT_EQ(expected, ShownAfter(faithful, index)); };
    };
    // Builds what the record will say after the first edit. The second "\n" ends the second shown
    // line, which is l[combat + 2], so the mark goes in just before it.
    std::string editedResult = ShownAfter(faithful, combat);
    editedResult.replace(editedResult.find('\n', editedResult.find('\n') + 1), 0, " (edited)");
    // Drops the first shown line, the error, and keeps the results behind it. The check must
    // notice the missing box although those results are still right.
    std::string withoutError = ShownAfter(faithful, stopped);
    withoutError.erase(0, withoutError.find('\n') + 1);

    // The step is where the change first shows, not where it was made. Changing the text of tAttCF
    // shows nothing by itself, so that case is found at the combat press. A refused action has no
    // recorded lines, and `expected` then holds the reason for the refusal.
    const Case cases[] = {
        {"a result changed", [&](Lines& l) { l[combat + 2] += " (edited)"; }, combat, editedResult, same(combat)},
        {"an input changed", [&](Lines& l) { l[Find(l, "text tAttCF 9")] = "text tAttCF 10"; }, combat,
         ShownAfter(faithful, combat),
         [](const std::string& expected) {
             EXPECT_EQ(expected.rfind("| Ground: attacker 10 CF, AR 4;", 0), 0u) << expected;
         }},
        {"an action dropped, with what it showed", [&](Lines& l) { l.erase(l.begin() + misc, l.begin() + initiative); },
         misc, ShownAfter(faithful, initiative),
         [&](const std::string& expected) {
             // With the Button1 press gone, the initiative press moves up to its index and rolls
             // the dice that Button1 had used. The lines begin as before, but the rolls differ
             // from the recorded ones.
             EXPECT_EQ(expected.rfind("| Turn\n| > ", 0), 0u) << expected;
             EXPECT_NE(expected, ShownAfter(faithful, initiative));
         }},
        {"an error box dropped", [&](Lines& l) { l.erase(l.begin() + stopped + 1); }, stopped, withoutError,
         same(stopped)},
        {"another phrase", [&](Lines& l) { l[1] = "phrase amber fox 43"; }, combat, ShownAfter(faithful, combat),
         [&](const std::string& expected) {
             // The inputs are unchanged, so the first line still begins the same way; only what
             // the dice decide is different.
             EXPECT_EQ(expected.rfind("| Ground: attacker 9 CF", 0), 0u) << expected;
             EXPECT_NE(expected, ShownAfter(faithful, combat));
         }},
        {"no such control", [&](Lines& l) { l.insert(l.begin() + misc, "press bNoSuchButton"); }, misc, "",
         [](const std::string& expected) { EXPECT_EQ(expected, "no control is named \"bNoSuchButton\""); }},
        {"a control hidden then", [&](Lines& l) { l.insert(l.begin() + misc, "item cbDefRE 1"); }, misc, "",
         [](const std::string& expected) {
             EXPECT_EQ(expected, "cbDefRE is hidden now: pnlUnitBarrage does not show");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits its own copy, as the indexes hold only for the faithful record.
        Lines edited = faithful;
        c.edit(edited);
        const RecordCheck check = CheckRecord(JoinLines(edited));
        EXPECT_EQ(check.verdict, RecordVerdict::Differs);
        EXPECT_FALSE(check.ok);
        // From an index counted from 0 to a line number counted from 1.
        EXPECT_EQ(check.step, static_cast<int>(c.step) + 1) << check.message;
        EXPECT_EQ(check.recorded, c.recorded);
        c.dice(check.expected);
        EXPECT_EQ(check.message.rfind("Line " + std::to_string(c.step + 1) + " (" + edited[c.step] + "): ", 0), 0u)
            << check.message;
    }

    // The message names the first line that differs, as an error box quotes.
    Lines edited = faithful;
    // The message gives the line of the press, combat + 1, although the text that differs is on a
    // result line further down. It quotes only that one line from each side.
    const std::string original = edited[combat + 2];
    edited[combat + 2] += " (edited)";
    EXPECT_EQ(CheckRecord(JoinLines(edited)).message, "Line " + std::to_string(combat + 1)
                                                          + " (press bResolveCombat): the dice give '" + original
                                                          + "', the record says '" + original + " (edited)'.");
    // Removes everything from the edited line up to the next action and keeps the first result
    // line. The comparison then runs out of recorded lines at the same place as before, so the
    // dice's side of the message stays the same.
    edited.erase(edited.begin() + combat + 2,
                 edited.begin() + static_cast<std::ptrdiff_t>(Find(edited, "caption cbDefType Supply")));
    EXPECT_EQ(CheckRecord(JoinLines(edited)).message, "Line " + std::to_string(combat + 1)
                                                          + " (press bResolveCombat): the dice give '" + original
                                                          + "', the record says nothing more.");
}

// Values a mail program could change go in quotes, and come back whole
// through the session: typed, quoted in an error box, and checked.
TEST(RecordCheck, QuotedValuesRoundTrip)
{
    // Holds each kind of character that needs care: spaces at both ends, a tab, a quote, a
    // backslash, a line end and letters outside ASCII. The literal is split after \x9F because the
    // "e" that follows would otherwise be read as another hex digit.
    const std::string typed = " 9\t\"\\ gro\xC3\x9F"
                              "e\nK\xC3\xA4lte ";
    SealedGame game;
    game.play(TextStep("tAttCF", typed));
    const ActionOutcome stopped = game.play(PressStep("bResolveCombat"));
    ASSERT_NE(stopped.error, "");
    const std::string text = game.record.text();
    // The tab, quote, backslash and line end are written as escapes, while the UTF-8 bytes of the
    // two letters stay as they are. The line end above all must not be written raw, or the value
    // would break into two lines.
    EXPECT_NE(text.find("text tAttCF \" 9\\t\\\"\\\\ gro\xC3\x9F"
                        "e\\nK\xC3\xA4lte \"\n"),
              std::string::npos)
        << text;

    // Read back without a replay first, so a fault in the quoting shows here and not only as a
    // failed check. The error quotes the typed text, so it has to survive the same way.
    const RecordContents read = ReadRecord(text);
    ASSERT_EQ(read.actions.size(), 2u);
    EXPECT_EQ(read.actions[0].step, TextStep("tAttCF", typed));
    EXPECT_EQ(read.actions[1].errors, Lines{stopped.error});
    EXPECT_TRUE(CheckRecord(text).ok) << CheckRecord(text).message;
}

// What cannot be read is named by its line, and nothing of it is replayed.
TEST(RecordCheck, UnreadableRecordsNameTheirLine)
{
    const std::string head = "Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator .\n";
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    std::string tooMany = head;
    for (int i = 0; i <= kRecordMaxActions; ++i)
        tooMany += "press bTurnClearResults\n";
    const Case cases[] = {
        {"", 0, "no dice record"},
        {"Talvex Aide dice record\n", 1, "no dice record"},
        {"Talvex Aide dice record, format 2\n", 1, "format 2: this version reads format 1 only"},
        {"Talvex Aide dice record, format 1\n", 1, "ends before its phrase"},
        {"Talvex Aide dice record, format 1\nseparator .\n", 2, "its phrase"},
        {"Talvex Aide dice record, format 1\nphrase \"a\\tb\"\nseparator .\n", 2, "control character (U+0009)"},
        {"Talvex Aide dice record, format 1\nphrase \" a\"\nseparator .\n", 2, "white space at its ends"},
        {"Talvex Aide dice record, format 1\nphrase a\nseparator ;\n", 3, "decimal separator"},
        {head + "jump tAttCF 9\n", 4, "no action 'jump'"},
        {head + "press bInitiative now\n", 4, "press takes a control's name alone"},
        {head + "item cbTerrain x\n", 4, "an item position is a whole number from 0 to 999"},
        {head + "item cbTerrain 1000\n", 4, "from 0 to 999"},
        {head + "step udAttAR -1001\n", 4, "a step is a whole number from -1000 to 1000"},
        {head + "step udAttAR +1\n", 4, "a step is a whole number"},
        {head + "box cbOverrun yes\n", 4, "a box is true or false"},
        {head + "text tAttCF\n", 4, "text takes a control's name and a value"},
        {head + "press b-1\n", 4, "a control's name is"},
        {head + "text tAttCF " + std::string(kRecordMaxTextBytes + 1, '9') + "\n", 4, "at most 256 bytes"},
        {head + "text tAttCF \"9\n", 4, "no closing quote"},
        {head + "text tAttCF \"9\"x\n", 4, "text after the closing quote"},
        {head + "text tAttCF \"\\x\"\n", 4, "no escape \\x"},
        {head + "text tAttCF \"\\ud800\"\n", 4, "high surrogate without its low one"},
        {head + "text tAttCF a\\b\n", 4, "written in quotes"},
        {head + "press bInitiative\n\n" + std::string("text tAttCF 9\x00", 14) + "\n", 6, "a NUL byte"},
        {head + "text tAttCF 9\xFF\n", 4, "not valid UTF-8"},
        {head + "text tAttCF 9\t9\n", 4, "control character (U+0009)"},
        {head + "! 'x' is not a valid integer value.\n", 4, "error line"},
        {head + "text tAttCF 9\n| Ground\n", 5, "result line"},
        {head + "press bInitiative\n| Turn\n! late\n", 6, "error line"},
        {head + "press bInitiative\n" + std::string(kRecordMaxLineBytes + 1, 'x') + "\n", 5, "at most 65536 bytes"},
        {tooMany, kRecordMaxActions + 4, "at most 200000 actions"},
        {head + std::string(kRecordMaxBytes, '\n'), 0, "at most 16 MiB"},
    };
    for (const Case& c : cases) {
        // Cut short because some of these records run to megabytes, which a failure would print in
        // full.
        SCOPED_TRACE(c.text.substr(0, 120));
        const RecordCheck check = CheckRecord(c.text);
        EXPECT_EQ(check.verdict, RecordVerdict::Unreadable);
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.step, c.line) << check.message;
        const std::string where = c.line > 0 ? "line " + std::to_string(c.line) + ": " : "";
        EXPECT_EQ(check.message.rfind("The record cannot be read: " + where, 0), 0u) << check.message;
        EXPECT_NE(check.message.find(c.says), std::string::npos) << check.message;
    }
}

// Sealing starts the session again as a new one, whatever was played
// before: every tab and the dice as a fresh session sealed by the phrase has
// them, and the record the session keeps is the one a front end would write.
TEST(SealedSession, StartsAsNewAndKeepsItsOwnRecord)
{
    // Another seed and another separator than the seal will bring, so sealing has to replace both
    // to pass.
    SessionControls played(99, ",");
    for (const RecordStep& step : ShortGame())
        PlayStep(played, step);
    // Two boxes that the short game leaves alone. Without them a seal that forgot to put these
    // back would go unseen.
    PlayStep(played, BoxStep("cbCAPZone", true));
    PlayStep(played, BoxStep("cbTurnShowDice", false));
    played.seal("  amber fox 42\n", ".");
    EXPECT_EQ(played.sealedBy(), "amber fox 42");

    // Seeded from the phrase without its outer white space, as the seal must do too.
    SessionControls fresh(SeedFromPhrase("amber fox 42"), ".");
    for (int tab = 0; tab < kTabCount; ++tab) {
        SCOPED_TRACE(TabKey(TabAt(tab)));
        const TabSnapshot was = played.snapshot(TabAt(tab));
        const TabSnapshot now = fresh.snapshot(TabAt(tab));
        EXPECT_EQ(was.faces, now.faces);
        // The loop below uses one index for both lists, so they must be of equal length before it
        // starts.
        ASSERT_EQ(was.controls.size(), now.controls.size());
        for (std::size_t i = 0; i < was.controls.size(); ++i) {
            SCOPED_TRACE(was.controls[i].name);
            EXPECT_EQ(was.controls[i].text, now.controls[i].text);
            EXPECT_EQ(was.controls[i].lines, now.controls[i].lines);
            EXPECT_EQ(was.controls[i].position, now.controls[i].position);
            EXPECT_EQ(was.controls[i].checked, now.controls[i].checked);
            EXPECT_EQ(was.controls[i].tone, now.controls[i].tone);
            EXPECT_EQ(was.controls[i].enabled, now.controls[i].enabled);
            EXPECT_EQ(was.controls[i].visible, now.controls[i].visible);
        }
    }

    // Snapshots cannot show where the dice stand. Playing the same game again can: the record
    // matches only if the rolls start from the beginning and nothing played before the seal got
    // into it.
    for (const RecordStep& step : ShortGame())
        PlayStep(played, step);
    EXPECT_EQ(played.record(), ShortGameRecord());
    EXPECT_TRUE(CheckRecord(played.record()).ok);

    // A phrase that cannot seal leaves the session as it was.
    EXPECT_THROW(played.seal(" \t", "."), PhraseRefused);
    EXPECT_EQ(played.sealedBy(), "amber fox 42");
    EXPECT_EQ(played.record(), ShortGameRecord());
    // A session that was not sealed has no phrase to check against, and so gives an empty record.
    EXPECT_EQ(SessionControls(1, ".").record(), "");
}

// Keystrokes into one field make one line, the entry as it stands; an entry
// that showed an error box keeps its line, and so does the one before an
// action on another control.
TEST(SealedSession, AFieldsKeystrokesAreOneLine)
{
    SessionControls controls(1, ".");
    controls.seal("amber fox 42", ".");
    // Three entries, one line: "1" and "12" are replaced as the field grows. "12a" shows an error
    // box, which fixes its line, so the next loop starts a new one that ends up as "3".
    for (const char* typed : {"1", "12", "12a"})
        controls.set("tShipFlak", std::string(typed));
    for (const char* typed : {"1", "1", "3"})
        controls.set("tShipFlak", std::string(typed));
    // Moving to another field closes the tShipFlak line, and the press closes this one at 90. The
    // 8 typed after the press therefore gets a line of its own and does not overwrite the 90 that
    // the combat was resolved with.
    controls.set("tAttCF", std::string("9"));
    controls.set("tAttCF", std::string("90"));
    controls.press("bResolveCombat");
    controls.set("tAttCF", std::string("8"));
    const Lines lines = SplitLines(controls.record());
    // Skips the heading, the phrase and the separator.
    const Lines actions(lines.begin() + 3, lines.end());
    // Five lines compared below, at least one result of the press and the last text make seven.
    ASSERT_GE(actions.size(), 7U);
    EXPECT_EQ(Lines(actions.begin(), actions.begin() + 5),
              (Lines{"text tShipFlak 12a", "! '12a' is not a valid integer value.", "text tShipFlak 3",
                     "text tAttCF 90", "press bResolveCombat"}));
    EXPECT_EQ(actions.back(), "text tAttCF 8");
    EXPECT_TRUE(CheckRecord(controls.record()).ok);

    // A text longer than a record keeps is refused, and changes nothing.
    const ActionOutcome refused = controls.set("tAttCF", std::string(300, '9'));
    // 300 bytes are over the 256 that a text may have. The field must still hold 8 afterwards: a
    // value that was taken but not recorded would make every later result differ from the record.
    EXPECT_NE(refused.error.find("record cannot hold this"), std::string::npos) << refused.error;
    EXPECT_EQ(controls.session().ground.inputs.attackerFactors, "8");
    EXPECT_TRUE(CheckRecord(controls.record()).ok);
}

// The record a game in the window makes (tests/replay/sealed.record, which
// the window's test keeps as the window writes it) holds on every build of
// the rules; changed, it fails at the action that shows the change.
TEST(RecordCheck, TheWindowsRecordHoldsWhereverItIsChecked)
{
    // Opened as binary so that the line ends reach the check as they are stored.
    std::ifstream in(std::string(TALVEX_REPLAY_DIR) + "/sealed.record", std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const RecordCheck holds = CheckRecord(record);
    EXPECT_TRUE(holds.ok) << holds.message;

    // Replaces the first match only. If the text is not in the record, the test fails here with
    // the text it looked for, instead of later with an unchanged record that holds.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = record;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string record;
        int step;
    };
    const Case cases[] = {
        {"a changed result", changed("| Combat Odds: 2:1\n", "| Combat Odds: 3:1\n"), 14},
        {"a changed input", changed("text tDefCF 4\n", "text tDefCF 5\n"), 14},
        {"a dropped action", changed("step udAttAR 1\n", ""), 13},
        {"another phrase", changed("phrase amber fox 42\n", "phrase amber fox 43\n"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordCheck check = CheckRecord(c.record);
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.verdict, RecordVerdict::Differs);
        EXPECT_EQ(check.step, c.step) << check.message;
    }
}

} // namespace
} // namespace talvex::tabs
