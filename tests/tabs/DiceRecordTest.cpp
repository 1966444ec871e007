// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/DiceRecord.h"

#include "core/dice/PhraseSeed.h"
#include "tabs/RecordFormat.h"
#include "tabs/ResultsCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvex::tabs {
namespace {

using Lines = std::vector<std::string>;

// A session sealed by a phrase, each action recorded as a front end records it.
struct SealedGame {
    explicit SealedGame(const std::string& phrase = "amber fox 42") : controls(SeedFromPhrase(phrase), ".")
    {
        record.begin(phrase, ".");
    }

    ActionOutcome play(const RecordStep& step)
    {
        const ActionOutcome outcome = PlayStep(controls, step);
        record.add(step, outcome,
                   step.verb == RecordVerb::Press ? CopyResultsText(controls, controls.tabOf(step.name)) : "");
        return outcome;
    }

    SessionControls controls;
    DiceRecord record;
};

// A short game over four tabs: a ground combat, a barrage, an attrition
// roll, the initiative, a combat stopped by a field it cannot read, and flak
// counts whose change and exit check show error boxes.
const std::vector<RecordStep>& ShortGame()
{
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

std::string ShortGameRecord()
{
    SealedGame game;
    for (const RecordStep& step : ShortGame())
        game.play(step);
    return game.record.text();
}

Lines SplitLines(const std::string& text)
{
    Lines lines = ResultLines(text);
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // after the last line end
    return lines;
}

// The index of the first line `line`, from `from`.
std::size_t Find(const Lines& lines, const std::string& line, std::size_t from = 0)
{
    const auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
    if (at == lines.end())
        ADD_FAILURE() << "no line " << line;
    return static_cast<std::size_t>(at - lines.begin());
}

TEST(DiceRecord, WritesEachActionAndWhatItShowed)
{
    const Lines lines = SplitLines(ShortGameRecord());
    Lines actionsAndErrors;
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
    for (const auto& [press, head] : heads) {
        const std::size_t at = Find(lines, press);
        ASSERT_LT(at + 2, lines.size());
        EXPECT_EQ(lines[at + 1].rfind(head, 0), 0u) << press << ": " << lines[at + 1];
        EXPECT_EQ(lines[at + 2][0], '|') << press;
    }

    // Carried-on boxes before the one that stopped the action.
    DiceRecord record;
    record.begin("amber fox 42", ",");
    record.add(PressStep("bFlak"), ActionOutcome{"stopped.", {"first.", "second."}},
               "Air: 1 plane\nFlak Points: 2 pts");
    record.add(TextStep("tAttCF", "9"), ActionOutcome{}, "no results after a text");
    EXPECT_EQ(record.text(), "Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator ,\npress bFlak\n"
                             "! first.\n! second.\n! stopped.\n| Air: 1 plane\n| Flak Points: 2 pts\ntext tAttCF 9\n");
}

TEST(DiceRecord, RefusesWhatNoRecordHolds)
{
    DiceRecord record;
    EXPECT_THROW(record.add(PressStep("bFlak"), {}, ""), std::logic_error);
    EXPECT_THROW(record.begin(" \n", "."), PhraseRefused);
    EXPECT_THROW(record.begin("amber fox 42", ";"), std::invalid_argument);
    record.begin("  amber fox 42\n", ".");
    const std::string begun = record.text();
    EXPECT_EQ(begun, "Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator .\n");

    EXPECT_THROW(record.add(TextStep("tAttCF", std::string(kRecordMaxTextBytes + 1, '9')), {}, ""), std::length_error);
    EXPECT_THROW(record.add(ItemStep("cbTerrain", kRecordMaxPosition + 1), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(SpinStep("udAttAR", -kRecordMaxDelta - 1), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(PressStep("b Flak"), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(TextStep("tAttCF", "\xFF"), {}, ""), std::invalid_argument);
    EXPECT_THROW(record.add(PressStep("bFlak"), {}, std::string(kRecordMaxLineBytes, 'x')), std::length_error);
    EXPECT_EQ(record.text(), begun);
}

} // namespace
} // namespace talvex::tabs
