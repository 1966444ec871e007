// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// What a button would produce, as chances: sections, each of one kind that
// says what it holds: outcomes with their exact chances and facts beside them
// (the odds, the expected steps lost), a table of outcomes under several
// choices (the attrition ratings), or the stop of a button that cannot run
// whatever the dice, with the error box's message.

#include "core/numbers/Fraction.h"

#include <string>
#include <variant>
#include <vector>

namespace talvex {

// How the window paints an outcome: green, red, or not at all.
enum class Tone { Plain, Good, Bad };

// One outcome, in one or more parts each painted its own way (the attacker's
// result and the defender's).
struct ChancePart {
    std::string text;
    Tone tone = Tone::Plain;
};

struct ChanceRow {
    std::vector<ChancePart> parts;
    Fraction chance;

    // The parts joined by " / ", without the trailing spaces some result
    // texts carry.
    std::string text() const;
};

struct ChanceFact {
    std::string label;
    std::string value;
    std::string exact; // the exact fraction where the value is rounded, else empty
};

// The outcomes of a button, each with its chance, after its facts.
struct ChanceRows {
    std::vector<ChanceFact> facts;
    std::vector<ChanceRow> rows;
    // The rows are the outcomes of one button and sum to 1; false where they
    // are separate events (a loss on each side).
    bool exclusive = true;
};

// Outcomes under several choices (the attrition buttons): `outcomes[r]` has
// the chance `cells[r][c]` under `columns[c]`; each column sums to 1.
struct ChanceTable {
    std::vector<std::string> columns;
    std::vector<std::string> outcomes;
    std::vector<std::vector<Fraction>> cells;
};

// A button that would stop whatever the dice: the error box's message, in
// place of every chance.
struct ChanceStop {
    std::string message;
};

struct ChanceSection {
    std::string title;
    std::variant<ChanceRows, ChanceTable, ChanceStop> body;
};

struct ChanceReport {
    std::vector<ChanceSection> sections;

    void add(std::string title, ChanceRows rows);
    void add(std::string title, ChanceTable table);
    void add(std::string title, ChanceStop stop);
};

// A single-part row.
ChanceRow MakeRow(std::string text, const Fraction& chance, Tone tone = Tone::Plain);

// The text without trailing spaces.
std::string Trimmed(std::string text);

// The chance as a percentage with one decimal, "16.7%".
std::string Percent(const Fraction& chance);

// The report as the Chances window copies it: `heading`, then a line per
// fact ("<section>: <label>\t<value>[\t<exact>]"), per row ("<section>:
// <outcome>\t<percentage>%\t<fraction>"), per table cell ("<section>,
// <column>: <outcome>\t...") and per stop ("<section>: <message>"), each
// line ended by a line break.
std::string ChanceReportText(const std::string& heading, const ChanceReport& report);

// For std::visit over a section's body: one lambda per kind.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace talvex
