// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/ChanceReport.h"

namespace talvex {

std::string Trimmed(std::string text)
{
    // Text made up of spaces alone ends up empty.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string ChanceRow::text() const
{
    std::string joined;
    for (const ChancePart& part : parts) {
        // The test is on the joined text, not on the part's position: a leading part that trims to
        // nothing adds no separator, while an empty part after some text still gets one.
        if (!joined.empty())
            joined += " / ";
        joined += Trimmed(part.text);
    }
    return joined;
}

ChanceSection MakeSection(std::string title)
{
    ChanceSection section;
    section.title = std::move(title);
    return section;
}

ChanceRow MakeRow(std::string text, const Fraction& chance, Tone tone)
{
    return {{{std::move(text), tone}}, chance};
}

} // namespace talvex
