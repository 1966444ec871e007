// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The items of the Misc. tab's air drop list.

#include "core/misc/MiscRolls.h"
#include "tabs/Choices.h"

#include <array>

namespace talvex::tabs {

inline constexpr std::array<ListItem<AirDropType>, 8> kAirDropItems{{
    {AirDropType::ParadropFriendlyClear, "Paradrop, Friendly Clear"},
    {AirDropType::ParadropFriendlyClosed, "Paradrop, Friendly Closed"},
    {AirDropType::ParadropEnemyClear, "Paradrop, Enemy Clear"},
    {AirDropType::ParadropEnemyClosed, "Paradrop, Enemy Closed"},
    {AirDropType::GliderFriendlyClear, "Glider, Friendly Clear"},
    {AirDropType::GliderFriendlyClosed, "Glider, Friendly Closed"},
    {AirDropType::GliderEnemyClear, "Glider, Enemy Clear"},
    {AirDropType::GliderEnemyClosed, "Glider, Enemy Closed"},
}};

// The type start-up picks.
inline constexpr AirDropType kStartAirDropType = AirDropType::ParadropFriendlyClear;

} // namespace talvex::tabs
