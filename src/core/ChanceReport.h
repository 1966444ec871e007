// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// What a button would produce, as chances: sections of outcomes, each with
// its exact chance, and facts that hold whatever the dice (the odds) or that
// are not chances (the expected steps lost).

#include "core/Fraction.h"

#include <string>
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

struct ChanceSection {
    std::string title;
    std::vector<ChanceFact> facts;
    std::vector<ChanceRow> rows;
    // A table whose columns are choices (the attrition buttons): `rows` then
    // hold one outcome each, and `cells[row][column]` its chance under each.
    std::vector<std::string> columns;
    std::vector<std::vector<Fraction>> cells;
    // The rows (each column of cells) are the outcomes of one button and sum
    // to 1; false where they are separate events (a loss on each side).
    bool exclusive = true;
    // Where the button would stop with an error before any die: its message,
    // in place of every chance.
    std::string error;
};

struct ChanceReport {
    std::vector<ChanceSection> sections;
};

// A section with its title and nothing else yet.
ChanceSection MakeSection(std::string title);

// A single-part row.
ChanceRow MakeRow(std::string text, const Fraction& chance, Tone tone = Tone::Plain);

// The text without trailing spaces.
std::string Trimmed(std::string text);

} // namespace talvex
