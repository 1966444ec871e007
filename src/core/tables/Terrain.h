// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/errors/ValuePosition.h"

namespace talvex {

// The defender's terrain, the same four for ground combat and barrage.
enum class Terrain { Open, Close, VeryClose, ExtrClose };

inline constexpr int kTerrainCount = 4;
template <>
inline constexpr int kValueCount<Terrain> = kTerrainCount;

} // namespace talvex
