// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Misc. tab's drop-down list and the game values of its items, in the
// layout's order (resources/MiscPage.ui).

#include "ListTable.h"
#include "MiscRolls.h"

#include <array>

namespace talvex::app::misc {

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
inline constexpr ListTable<AirDropType> kAirDropList{"cbAirDropType", kAirDropItems};

// The type start-up picks.
inline constexpr AirDropType kStartAirDropType = AirDropType::ParadropFriendlyClear;

} // namespace talvex::app::misc
