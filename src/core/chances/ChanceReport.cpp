// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/ChanceReport.h"

#include <utility>

namespace talvex {

// Builds the chance report and turns it into tab-separated text. MakeRow and the add overloads
// assemble titled sections, each holding rows, a table or a stop. ChanceReportText then walks the
// sections in the order they were added and writes each according to its kind, using Trimmed for
// row texts and Percent for the chances.
std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string ChanceRow::text() const
{
    std::string joined;
    for (const ChancePart& part : parts) {
        // Tests the text so far, not the part's position, so an empty first part leaves no leading
        // " / ". Parts "A " and "B" give "A / B".
        if (!joined.empty())
            joined += " / ";
        joined += Trimmed(part.text);
    }
    return joined;
}

void ChanceReport::add(std::string title, ChanceRows rows)
{
    sections.push_back({std::move(title), std::move(rows)});
}

void ChanceReport::add(std::string title, ChanceTable table)
{
    sections.push_back({std::move(title), std::move(table)});
}

void ChanceReport::add(std::string title, ChanceStop stop)
{
    sections.push_back({std::move(title), std::move(stop)});
}

ChanceRow MakeRow(std::string text, const Fraction& chance, Tone tone)
{
    // The inner braces make one ChancePart, the next pair the one-element list of parts.
    return {{{std::move(text), tone}}, chance};
}

std::string Percent(const Fraction& chance)
{
    return chance.percentText() + "%";
}

std::string ChanceReportText(const std::string& heading, const ChanceReport& report)
{
    std::string text = heading + "\n";
    const auto chanceLine = [&](const std::string& name, const std::string& outcome, const Fraction& chance) {
        text += name + ": " + outcome + "\t" + Percent(chance) + "\t" + chance.text() + "\n";
    };
    for (const ChanceSection& section : report.sections) {
        const std::string& title = section.title;
        // The visitor needs a lambda for each kind a body can hold; adding a kind to the variant
        // without one here fails to compile.
        std::visit(Overloaded{
                       [&](const ChanceRows& rows) {
                           for (const ChanceFact& fact : rows.facts) {
                               text += title + ": " + fact.label + "\t" + fact.value;
                               // A fact without an exact fraction ends after its value, with no
                               // trailing tab.
                               if (!fact.exact.empty())
                                   text += "\t" + fact.exact;
                               text += "\n";
                           }
                           for (const ChanceRow& row : rows.rows)
                               chanceLine(title, row.text(), row.chance);
                       },
                       [&](const ChanceTable& table) {
                           // Outcomes form the outer loop, so one outcome's chances under the
                           // different columns come out on neighbouring lines. The cells must have
                           // a row per outcome and an entry per column, as the indexing is
                           // unchecked.
                           for (std::size_t r = 0; r < table.outcomes.size(); ++r) {
                               for (std::size_t c = 0; c < table.columns.size(); ++c)
                                   chanceLine(title + ", " + table.columns[c], table.outcomes[r], table.cells[r][c]);
                           }
                       },
                       [&](const ChanceStop& stop) { text += title + ": " + stop.message + "\n"; },
                   },
                   section.body);
    }
    return text;
}

} // namespace talvex
