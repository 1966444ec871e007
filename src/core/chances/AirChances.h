// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"

#include <cstdint>

namespace talvex {

// "Resolve AtA": the six results of ResolveAtA, each with its chance.
ChanceReport AtAChances(std::int64_t attackerRating, std::int64_t defenderRating);

// "Resolve Flak" against `flakPoints` with a group of `planes` (1..4): the
// chance of 0 to 3 aborts and of a plane hit, and each plane's fate, from
// RollFlakDice, FlakOutcomeFor and SelectFlakPlanes (its re-rolled dice
// included, exactly).
ChanceReport FlakChances(std::int64_t flakPoints, int planes);

} // namespace talvex
