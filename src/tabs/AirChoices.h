// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The items of the Air tab's air base list.

#include "core/air/Flak.h"
#include "tabs/Choices.h"

#include <array>

namespace talvex::tabs {

inline constexpr std::array<ListItem<AirBase>, 5> kAirBaseItems{{
    {AirBase::None, "None"},
    {AirBase::AirStrip, "Air Strip"},
    {AirBase::Level1, "Level 1"},
    {AirBase::Level2, "Level 2"},
    {AirBase::Level3, "Level 3"},
}};

// The air base start-up and the flak "Reset" pick.
inline constexpr AirBase kStartAirBase = AirBase::None;

} // namespace talvex::tabs
