// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Air tab's drop-down list and the game values of its items, in the
// layout's order (resources/AirPage.ui).

#include "Flak.h"
#include "ListTable.h"

#include <array>

namespace talvex::app::air {

inline constexpr std::array<ListItem<AirBase>, 5> kAirBaseItems{{
    {AirBase::None, "None"},
    {AirBase::AirStrip, "Air Strip"},
    {AirBase::Level1, "Level 1"},
    {AirBase::Level2, "Level 2"},
    {AirBase::Level3, "Level 3"},
}};
inline constexpr ListTable<AirBase> kAirBaseList{"cbFlakAB", kAirBaseItems};

// The air base start-up and the flak "Reset" pick.
inline constexpr AirBase kStartAirBase = AirBase::None;

} // namespace talvex::app::air
