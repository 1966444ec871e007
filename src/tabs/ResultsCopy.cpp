// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/ResultsCopy.h"

#include "core/text/Trim.h"
#include "tabs/SessionControls.h"
#include "tabs/TabChances.h"

#include <string_view>
#include <vector>

namespace talvex::tabs {
namespace {

// The line break goes in only once there is text before it, so empty lines at the start leave no
// blank lines.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace

std::string CopyResultsText(const Session& session, TabId tab)
{
    std::vector<std::string> lines;
    for (const ControlSnapshot& shown : Snapshot(session, tab).controls) {
        const char* name = ResultName(shown.name);
        if (shown.kind == ControlKind::Field && name) {
            // A field holding nothing but spaces counts as showing no result.
            if (const std::string_view text = TrimAsciiSpace(shown.text); !text.empty())
                lines.push_back(std::string(name) + ": " + std::string(text));
        } else if (shown.kind == ControlKind::Lines && name) {
            if (!shown.lines.empty()) {
                lines.push_back(std::string(name) + ":");
                lines.insert(lines.end(), shown.lines.begin(), shown.lines.end());
            }
        } else if (shown.kind == ControlKind::Lines) { // a log, or the counts
            // A named local, because `text` below only views it; emplace_back then makes the copy
            // that is kept. Lines without a result name go in as one trimmed block with no "Name:"
            // before it.
            const std::string log = Joined(shown.lines);
            if (const std::string_view text = TrimAsciiSpace(log); !text.empty())
                lines.emplace_back(text);
        }
    }
    // Without this check a tab with no results would still copy its heading.
    if (lines.empty())
        return {};
    return TabHeading(session, tab) + "\n" + Joined(lines);
}

std::string CopyResultsText(const SessionControls& controls, TabId tab)
{
    return CopyResultsText(controls.session(), tab);
}

} // namespace talvex::tabs
