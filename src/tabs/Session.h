// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The behaviour of the six tabs, written once, with no toolkit: what the
// player can edit on each tab, what each button, pick, tick and field exit
// does, and what every result control then shows. A front end (the Qt
// window, the browser edition) copies what the player did into a tab's
// fields, calls the tab's action, and shows what the tab then shows.

#include "tabs/AirTab.h"
#include "tabs/BarrageTab.h"
#include "tabs/CarryOn.h"
#include "tabs/GroundTab.h"
#include "tabs/MiscTab.h"
#include "tabs/NumberFormat.h"
#include "tabs/SessionDice.h"
#include "tabs/StatsTab.h"
#include "tabs/TurnTab.h"

#include <cstdint>

namespace talvex::tabs {

// One player's session: the six tabs and the dice they all roll.
class Session {
    // First: the tabs hold it.
    CarryOnError carryOn_;

public:
    // `seed`: the generator's state, from the clock at start-up
    // (SeedFromClock). `carryOn` shows an error an action carries on after.
    Session(std::uint32_t seed, NumberFormat numbers, CarryOnError carryOn);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts again as a new session does: the dice seeded with `seed` and
    // counted from zero, every tab as start-up leaves it, numbers read and
    // written as `numbers` says.
    void restart(std::uint32_t seed, NumberFormat numbers);

    NumberFormat numbers;
    SessionDice dice;
    TurnTab turn;
    GroundTab ground;
    BarrageTab barrage;
    AirTab air;
    MiscTab misc;
    StatsTab stats;
};

} // namespace talvex::tabs
