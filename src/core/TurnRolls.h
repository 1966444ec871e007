// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/Dice.h"

namespace talvex {

// Initiative: both sides roll 2d6, Allies first, again and again until the
// sums differ. Tied pairs are rolled (and counted) but not returned.
struct Initiative {
    int allies;
    int axis;
    bool alliesWin() const { return allies > axis; }
};
Initiative RollInitiative(const RollDiceFn& roll);

// Weather/flight: a tens die, then a units die: 11..66, no digit 0 or 7-9.
int RollWeatherFlight(const RollDiceFn& roll);

} // namespace talvex
