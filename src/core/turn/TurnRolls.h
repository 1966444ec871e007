// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"

#include <string>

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

// Reinforcements: two dice as they fall, 2..12.
int RollReinforcements(const RollDiceFn& roll);

// What the Turn log says of each roll: the winner of the initiative, and a
// roll's name with its value ("Weather/Flight Roll: 35").
inline constexpr const char* kWeatherFlightRoll = "Weather/Flight Roll";
inline constexpr const char* kReinforcementRoll = "Reinforcement Roll";
std::string InitiativeText(bool alliesWin);
std::string RollText(const char* roll, int value);

} // namespace talvex
