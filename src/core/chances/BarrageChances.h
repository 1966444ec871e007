// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/barrage/BarrageResolver.h"
#include "core/chances/ChanceReport.h"

namespace talvex {

// The inputs of "Resolve Barrage" once read: the target picks the resolver,
// and with it which of the modifiers count.
struct BarrageChanceInputs {
    BarrageTarget target = BarrageTarget::GroundUnit;
    Extended points = 0;
    UnitBarrageInputs unit;     // ground units and ships (its target is `target`)
    SupplyBarrageInputs supply; // supply
    FacilityKind facility = FacilityKind::AirBase;
};

// The column as the column field would show it, and each result with its
// chance, painted as the result field paints it.
ChanceReport BarrageChances(const BarrageChanceInputs& in);

} // namespace talvex
