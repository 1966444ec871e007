// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Misc. tab's drop-down list and the game values of its items, in the
// layout's order (resources/MiscPage.ui).

#include "controls/ListTable.h"
#include "core/misc/MiscRolls.h"
#include "tabs/MiscChoices.h"

#include <array>

namespace talvex::app::misc {

using tabs::kAirDropItems;

inline constexpr ListTable<AirDropType> kAirDropList{"cbAirDropType", kAirDropItems};
} // namespace talvex::app::misc
