// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The terrains as every terrain list shows them (Ground's, and Barrage's for
// units and for supply).

#include "core/tables/Terrain.h"
#include "tabs/Choices.h"

#include <array>

namespace talvex::tabs {

inline constexpr std::array<ListItem<Terrain>, 4> kTerrainItems{{
    {Terrain::Open, "Open"},
    {Terrain::Close, "Close"},
    {Terrain::VeryClose, "Very Close"},
    {Terrain::ExtrClose, "Extr. Close"},
}};

} // namespace talvex::tabs
