// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/CarryOn.h"

namespace talvex::tabs {

class SessionDice;
struct NumberFormat;

// The Barrage tab.
class BarrageTab {
public:
    BarrageTab(SessionDice& dice, const NumberFormat& numbers, const CarryOnError& carryOn)
        : dice_(dice), numbers_(numbers), carryOn_(carryOn)
    {}

private:
    [[maybe_unused]] SessionDice& dice_;
    [[maybe_unused]] const NumberFormat& numbers_;
    [[maybe_unused]] const CarryOnError& carryOn_;
};

} // namespace talvex::tabs
