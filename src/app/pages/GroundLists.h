// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Ground tab's drop-down list and the game values of its items, in the
// layout's order (resources/GroundPage.ui).

#include "controls/ListTable.h"
#include "core/tables/Terrain.h"
#include "tabs/TerrainChoices.h"

namespace talvex::app::ground {

using tabs::kTerrainItems;

inline constexpr ListTable<Terrain> kTerrainList{"cbTerrain", kTerrainItems};

} // namespace talvex::app::ground
