// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/AirChances.h"
#include "core/chances/ChanceReport.h"
#include "core/chances/DiceFairness.h"
#include "core/chances/DiceWalk.h"
#include "core/chances/GroundChances.h"
#include "core/chances/MiscChances.h"
#include "core/chances/TurnChances.h"
#include "core/errors/InternalError.h"
#include "core/numbers/Fraction.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace talvex {
namespace {

// The rows of the section titled `title`, which must hold rows.
const ChanceRows& RowsOf(const ChanceReport& report, const std::string& title)
{
    for (const ChanceSection& section : report.sections) {
        if (section.title == title) {
            if (const auto* rows = std::get_if<ChanceRows>(&section.body))
                return *rows;
            ADD_FAILURE() << "\"" << title << "\" holds no rows";
        }
    }
    ADD_FAILURE() << "no section \"" << title << "\" with rows";
    static const ChanceRows none;
    return none;
}

// The chance of the row whose text is `text` in the section titled `title`.
Fraction ChanceOf(const ChanceReport& report, const std::string& title, const std::string& text)
{
    for (const ChanceSection& section : report.sections) {
        if (section.title != title)
            continue;
        for (const ChanceRow& row : RowsOf(report, title).rows) {
            if (row.text() == text)
                return row.chance;
        }
        ADD_FAILURE() << "no row \"" << text << "\" in \"" << title << "\"";
        return Fraction(-1);
    }
    ADD_FAILURE() << "no section \"" << title << "\"";
    return Fraction(-1);
}

// Every list of outcomes of one button sums to exactly 1, and so does every
// column of a table (a stop's message stands alone, for them all).
void ExpectSumsOfOne(const ChanceReport& report)
{
    for (const ChanceSection& section : report.sections) {
        std::visit(Overloaded{
                       [&](const ChanceRows& rows) {
                           if (!rows.exclusive)
                               return;
                           Fraction sum;
                           for (const ChanceRow& row : rows.rows)
                               sum += row.chance;
                           EXPECT_EQ(sum, Fraction(1)) << section.title << ": " << sum.text();
                       },
                       [&](const ChanceTable& table) {
                           for (std::size_t column = 0; column < table.columns.size(); ++column) {
                               Fraction sum;
                               for (const auto& cells : table.cells)
                                   sum += cells[column];
                               EXPECT_EQ(sum, Fraction(1)) << section.title << " " << table.columns[column];
                           }
                       },
                       [](const ChanceStop&) {},
                   },
                   section.body);
    }
}

TEST(Fraction, ArithmeticInLowestTermsAndRoundedTexts)
{
    EXPECT_EQ((Fraction(1, 6) + Fraction(1, 3)).text(), "1/2");
    EXPECT_EQ((Fraction(5, 18) * Fraction(6, 5)).text(), "1/3");
    EXPECT_EQ((Fraction(1) - Fraction(73, 648)).text(), "575/648");
    EXPECT_EQ(Fraction(2, -4).text(), "-1/2");
    EXPECT_LT(Fraction(1, 7), Fraction(1, 6));
    const std::pair<Fraction, const char*> percents[] = {
        {Fraction(1, 6), "16.7"}, {Fraction(1, 16), "6.3"},   {Fraction(1, 1), "100.0"},
        {Fraction(0), "0.0"},     {Fraction(1, 2000), "0.1"}, {Fraction(1, 2001), "0.0"},
    };
    for (const auto& [value, text] : percents)
        EXPECT_EQ(value.percentText(), text) << value.text();
    EXPECT_EQ(Fraction(7, 12).decimalText(), "0.58");
    EXPECT_EQ(Fraction(5, 2).decimalText(), "2.50");
}

TEST(Fraction, FaultsThrowInsteadOfWrapping)
{
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2;
    EXPECT_THROW(Fraction(1, 0), InternalError);
    EXPECT_THROW(Fraction(big) * Fraction(3), InternalError);
    EXPECT_THROW(Fraction(big) + Fraction(big) + Fraction(big), InternalError);
    EXPECT_THROW(Fraction(1, big) + Fraction(1, big - 1), InternalError);
    EXPECT_THROW(Fraction(3, 2).percentText(), InternalError);
}

TEST(DiceWalk, SumsOfTwoDice)
{
    const auto sums = SumsOfDice(2);
    ASSERT_EQ(sums.size(), 11u);
    EXPECT_EQ(sums[0].sum, 2);
    EXPECT_EQ(sums[5].sum, 7);
    EXPECT_EQ(sums[5].ways, 6);
    EXPECT_THROW(SumsOfDice(0), InternalError);
}

// Hand-checked: the sums of two dice from 10 up are 6 of 36 falls, from 9 up
// 10; up to 5 are 10, up to 6 are 15; two dice above 4 are 30 of 36.
TEST(Chances, HandCheckedFractions)
{
    const ChanceReport ground = GroundChances({});
    EXPECT_EQ(ChanceOf(ground, "Surprise", "Attacker surprise"), Fraction(1, 6));
    EXPECT_EQ(ChanceOf(ground, "Surprise", "Defender surprise"), Fraction(5, 18));
    EXPECT_EQ(ChanceOf(ground, "Surprise", "No surprise"), Fraction(5, 9));
    EXPECT_EQ(ChanceOf(ground, "Column shift", "Up 3 Columns"), Fraction(1, 36));
    EXPECT_EQ(ChanceOf(ground, "Column shift", "none"), Fraction(5, 9));

    GroundChanceInputs overrun;
    overrun.overrun = true;
    const ChanceReport overrunReport = GroundChances(overrun);
    EXPECT_EQ(ChanceOf(overrunReport, "Surprise", "Attacker surprise"), Fraction(5, 18));
    EXPECT_EQ(ChanceOf(overrunReport, "Surprise", "Defender surprise"), Fraction(5, 12));

    // 0 against 0: the attacker aborts on 5 or less; a hit on a 6.
    const ChanceReport ata = AtAChances(0, 0);
    EXPECT_EQ(ChanceOf(ata, "Air to air", "Attacker Abort"), Fraction(10, 36) * Fraction(5, 6));
    EXPECT_EQ(ChanceOf(ata, "Air to air", "Attacker & Defender Hit & Abort"), Fraction(16, 36) * Fraction(1, 6));

    MiscChanceInputs misc;
    const ChanceReport miscReport = MiscChances(misc);
    EXPECT_EQ(ChanceOf(miscReport, "Air drop", "Paradrop Success"), Fraction(5, 6));
    EXPECT_EQ(ChanceOf(miscReport, "Blow Dump", "50% of Supplies Destroyed."), Fraction(1, 3));
    EXPECT_EQ(ChanceOf(miscReport, "Active Plane", "Reduce Air Unit"), Fraction(6, 36));
    misc.advanceSelf = true;
    EXPECT_EQ(ChanceOf(MiscChances(misc), "Active Plane (Advance / Self)", "Reduce Air Unit"), Fraction(1, 36));
}

// The tied pairs rolled again: a tie is sum over s of (ways(s)/36)^2 = 146/1296,
// and by symmetry each side wins half of the rest.
TEST(Chances, InitiativeReRollsMatchTheClosedForm)
{
    const ChanceReport turn = TurnChances();
    EXPECT_EQ(ChanceOf(turn, "Initiative", "Allies win Initiative!"), Fraction(1, 2));
    EXPECT_EQ(RowsOf(turn, "Initiative").facts.front().exact, "73/648");
    EXPECT_EQ(ChanceOf(turn, "Weather/Flight Roll", "36"), Fraction(1, 36));
    EXPECT_EQ(ChanceOf(turn, "Reinforcement Roll", "7"), Fraction(1, 6));
}

// 12 flak points: every roll gives 3 aborts, and the hit die (+1) hits on 4
// or more, half the time. With a hit, each of four planes is the hit one a
// quarter of the time and stays OK a quarter of the time, whatever the
// re-rolled dice.
TEST(Chances, FlakPlaneSelectionsMatchTheClosedForm)
{
    const ChanceReport four = FlakChances(12, 4);
    EXPECT_EQ(ChanceOf(four, "Aborts", "3 aborts"), Fraction(1));
    EXPECT_EQ(ChanceOf(four, "Hit", "A plane is hit"), Fraction(1, 2));
    for (int plane = 1; plane <= 4; ++plane) {
        const std::string title = "Plane " + std::to_string(plane);
        EXPECT_EQ(ChanceOf(four, title, "OK"), Fraction(1, 4));
        EXPECT_EQ(ChanceOf(four, title, "Hit & Abort"), Fraction(1, 8));
        EXPECT_EQ(ChanceOf(four, title, "Abort"), Fraction(5, 8));
    }
    // Two planes and three aborts: both abort; one of them is hit when the
    // die hits.
    const ChanceReport two = FlakChances(12, 2);
    EXPECT_EQ(ChanceOf(two, "Plane 2", "OK"), Fraction(0));
    EXPECT_EQ(ChanceOf(two, "Plane 2", "Hit & Abort"), Fraction(1, 4));
    // No flak: nothing aborts, every plane comes through.
    EXPECT_EQ(ChanceOf(FlakChances(-20, 3), "Plane 3", "OK"), Fraction(1));
}

// Odds beyond every column stop the button after its dice, whatever they
// show: the message stands alone for the result, with no loss or odds figured
// from nothing; the surprise, shown before the stop, keeps its chances.
TEST(Chances, OddsBeyondTheRangeStopTheResultWithTheirMessage)
{
    GroundChanceInputs in;
    in.ratio = 1e30f;
    const ChanceReport report = GroundChances(in);
    std::vector<std::string> titles;
    for (const ChanceSection& section : report.sections)
        titles.push_back(section.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Result (attacker / defender)", "Surprise", "Column shift"}));
    EXPECT_EQ(std::get<ChanceStop>(report.sections.front().body).message, "Invalid floating point operation");
    EXPECT_EQ(ChanceOf(report, "Surprise", "Attacker surprise"), Fraction(1, 6));
    ExpectSumsOfOne(report);
}

// Before an attack a player asks what happens to each side: the losses lead,
// then the results, and how they come about after them.
TEST(Chances, GroundLeadsWithTheLosses)
{
    const ChanceReport report = GroundChances({});
    std::vector<std::string> titles;
    for (const ChanceSection& section : report.sections)
        titles.push_back(section.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Losses", "Expected steps lost", "Result (attacker / defender)",
                                                "Odds and columns", "Surprise", "Column shift"}));
    EXPECT_EQ(RowsOf(report, "Losses").rows.front().text(), "Defender loses at least one step");
    EXPECT_EQ(RowsOf(report, "Expected steps lost").facts.front().label, "Defender");
}

// A row names its outcome once: the section's title is not repeated at the
// start of its rows, on any tab, whatever the inputs.
TEST(Chances, NoRowRepeatsItsSectionTitle)
{
    const ChanceReport reports[] = {
        GroundChances({}),
        TurnChances(),
        AtAChances(3, 1),
        FlakChances(12, 4),
        MiscChances({true, true, AirDropType{}, true, false}),
    };
    for (const ChanceReport& report : reports) {
        for (const ChanceSection& section : report.sections) {
            if (const auto* rows = std::get_if<ChanceRows>(&section.body)) {
                for (const ChanceRow& row : rows->rows)
                    EXPECT_FALSE(row.text().starts_with(section.title)) << section.title << " / " << row.text();
            }
        }
    }
}

TEST(Chances, EveryListSumsToExactlyOne)
{
    std::mt19937 random(20261217);
    const float ratios[] = {1.0f, 3.00001f, -2.5f, 0.2f, 7.0f, -12.0f, 40.0f};
    for (int i = 0; i < 40; ++i) {
        GroundChanceInputs in;
        in.ratio = ratios[random() % std::size(ratios)];
        in.ratings = {static_cast<std::int32_t>(random() % 21) - 10, static_cast<std::int32_t>(random() % 21) - 10,
                      static_cast<std::int32_t>(random() % 5)};
        in.terrain = static_cast<Terrain>(random() % 4);
        in.overrun = random() % 2 == 0;
        ExpectSumsOfOne(GroundChances(in));
        ExpectSumsOfOne(AtAChances(static_cast<int>(random() % 18) - 2, static_cast<int>(random() % 18) - 2));
        ExpectSumsOfOne(FlakChances(static_cast<int>(random() % 20) - 5, 1 + static_cast<int>(random() % 4)));
        ExpectSumsOfOne(MiscChances({random() % 2 == 0, random() % 2 == 0, static_cast<AirDropType>(random() % 8),
                                     random() % 2 == 0, random() % 2 == 0}));
    }
    ExpectSumsOfOne(TurnChances());
}

// The window's copy: facts with and without their exact value, rows by
// their joined parts, a table cell by cell under its column, a stop alone.
TEST(Chances, ReportTextIsTheCopyFormat)
{
    ChanceReport report;
    ChanceRows rows;
    rows.facts = {{"Odds", "2:1", ""}, {"Defender", "1.18", "1145/972"}};
    rows.rows = {{{{"Option 1 ", Tone::Bad}, {"no effect", Tone::Good}}, Fraction(1, 16)}};
    report.add("Result", rows);
    report.add("Attrition", ChanceTable{{"AR 0", "AR 1"}, {"no loss"}, {{Fraction(1, 2), Fraction(2, 3)}}});
    report.add("Flak", ChanceStop{"'x' is not a valid integer value."});
    EXPECT_EQ(ChanceReportText("Heading", report), "Heading\n"
                                                   "Result: Odds\t2:1\n"
                                                   "Result: Defender\t1.18\t1145/972\n"
                                                   "Result: Option 1 / no effect\t6.3%\t1/16\n"
                                                   "Attrition, AR 0: no loss\t50.0%\t1/2\n"
                                                   "Attrition, AR 1: no loss\t66.7%\t2/3\n"
                                                   "Flak: 'x' is not a valid integer value.\n");
}

TEST(DiceFairness, ChiSquareAndItsTail)
{
    // The 5% and 1% points of chi-square with 5 degrees of freedom.
    EXPECT_NEAR(ChiSquareTail5(11.0705), 0.05, 1e-5);
    EXPECT_NEAR(ChiSquareTail5(15.0863), 0.01, 1e-5);
    EXPECT_EQ(ChiSquareTail5(0), 1.0);

    const DiceFairness even = JudgeDiceFairness({10, 10, 10, 10, 10, 10});
    EXPECT_EQ(even.chiSquare, 0.0);
    EXPECT_EQ(even.pValue, 1.0);
    // (20-10)^2/10 + 5 * (8-10)^2/10 = 10 + 2 = 12.
    const DiceFairness uneven = JudgeDiceFairness({20, 8, 8, 8, 8, 8});
    EXPECT_DOUBLE_EQ(uneven.chiSquare, 12.0);
    EXPECT_LT(uneven.pValue, 0.05);
}

} // namespace
} // namespace talvex
