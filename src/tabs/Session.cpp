// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/Session.h"

#include <utility>

namespace talvex::tabs {

// Members are initialised in the order the class declares them, so carryOn_, numbers and dice
// exist before the tabs built from them. Moving a tab's declaration above these would hand it an
// object not yet constructed.
Session::Session(std::uint32_t seed, NumberFormat numbers_, CarryOnError carryOn)
    : carryOn_(std::move(carryOn)),
      numbers(std::move(numbers_)),
      dice(seed),
      turn(dice),
      ground(dice, numbers),
      barrage(dice, numbers),
      air(dice, numbers, carryOn_),
      misc(dice),
      stats(dice, numbers)
{}

void Session::restart(std::uint32_t seed, NumberFormat numbers_)
{
    numbers = std::move(numbers_);
    dice.restart(seed);
    turn.log.restart();
    ground.resetCombat();
    barrage.resetBarrage();
    air.restart();
    misc.restart();
}

} // namespace talvex::tabs
