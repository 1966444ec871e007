// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/ResultLog.h"

#include "tabs/Stamp.h"

namespace talvex::tabs {

void ResultLog::append(const std::string& text, int dr)
{
    write(showDice ? text + " (dr: " + std::to_string(dr) + ")" : text);
}

void ResultLog::appendWithoutRoll(const std::string& text)
{
    write(text);
}

void ResultLog::write(const std::string& text)
{
    // `spoken` lacks only the "> "; a "(dr: n)" that append joined on is in both texts.
    lines_.push_back({"> " + text, text, NextStamp()});
}

void ResultLog::restart()
{
    clear();
    showDice = true;
}

void ResultLog::clear()
{
    lines_.clear();
    // Counts every call, even on an empty log, and never goes back, not even in restart.
    ++clears_;
}

} // namespace talvex::tabs
