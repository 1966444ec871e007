// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/ChanceReport.h"

#include <utility>

namespace talvex {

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
    return {{{std::move(text), tone}}, chance};
}

std::string Percent(const Fraction& chance)
{
    return chance.percentText() + "%";
}

} // namespace talvex
