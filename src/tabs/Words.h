// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// How the tabs put the player's inputs in words, for the line that heads
// their chances and a copy of their results.

#include <string>

namespace talvex::tabs {

// "overrun" when ticked, "no overrun" when not.
inline std::string OnOff(bool on, const std::string& name)
{
    return on ? name : "no " + name;
}

} // namespace talvex::tabs
