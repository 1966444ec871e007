// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Air tab's drop-down list and the game values of its items, in the
// layout's order (resources/AirPage.ui).

#include "controls/ListTable.h"
#include "core/air/Flak.h"
#include "tabs/AirChoices.h"

#include <array>

namespace talvex::app::air {

using tabs::kAirBaseItems;

inline constexpr ListTable<AirBase> kAirBaseList{"cbFlakAB", kAirBaseItems};
} // namespace talvex::app::air
