// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Barrage tab's drop-down lists and the game values of their items, in
// the layout's order (resources/BarragePage.ui).

#include "controls/ListTable.h"
#include "core/barrage/BarrageTypes.h"
#include "core/tables/Terrain.h"
#include "tabs/BarrageChoices.h"
#include "tabs/TerrainChoices.h"

#include <array>

namespace talvex::app::barrage {

using tabs::kAttackerItems;
using tabs::kFacilityItems;
using tabs::kHedgehogItems;
using tabs::kReItems;
using tabs::kSupplyPointsItems;
using tabs::kTargetItems;
using tabs::kTerrainItems;

inline constexpr ListTable<BarrageAttacker> kAttackerList{"cbAttType", kAttackerItems};

inline constexpr ListTable<BarrageTarget> kTargetList{"cbDefType", kTargetItems};

inline constexpr ListTable<ReBand> kReList{"cbDefRE", kReItems};

inline constexpr ListTable<Terrain> kUnitTerrainList{"cbDefTerrain", kTerrainItems};
inline constexpr ListTable<Terrain> kSupplyTerrainList{"cbSupplyTerrain", kTerrainItems};

inline constexpr ListTable<HedgehogLevel> kHedgehogList{"cbDefHog", kHedgehogItems};

inline constexpr ListTable<SupplyPoints> kSupplyPointsList{"cbDefSupplyPoints", kSupplyPointsItems};

inline constexpr ListTable<FacilityKind> kFacilityList{"cbFacility", kFacilityItems};

} // namespace talvex::app::barrage
