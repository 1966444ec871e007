// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The terrains as every terrain drop-down lists them (Ground's, and
// Barrage's for units and for supply), in the layouts' order.

#include "controls/ListTable.h"
#include "core/Terrain.h"

#include <array>

namespace talvex::app {

inline constexpr std::array<ListItem<Terrain>, 4> kTerrainItems{{
    {Terrain::Open, "Open"},
    {Terrain::Close, "Close"},
    {Terrain::VeryClose, "Very Close"},
    {Terrain::ExtrClose, "Extr. Close"},
}};

} // namespace talvex::app
