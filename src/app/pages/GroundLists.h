// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The Ground tab's drop-down list and the game values of its items, in the
// layout's order (resources/GroundPage.ui).

#include "ListTable.h"
#include "Terrain.h"

#include <array>

namespace talvex::app::ground {

inline constexpr std::array<ListItem<Terrain>, 4> kTerrainItems{{
    {Terrain::Open, "Open"},
    {Terrain::Close, "Close"},
    {Terrain::VeryClose, "Very Close"},
    {Terrain::ExtrClose, "Extr. Close"},
}};
inline constexpr ListTable<Terrain> kTerrainList{"cbTerrain", kTerrainItems};

// The terrain start-up and "Reset" pick.
inline constexpr Terrain kStartTerrain = Terrain::Open;

} // namespace talvex::app::ground
