// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"
#include "core/misc/MiscRolls.h"

namespace talvex {

// The check boxes of the Misc. tab and the air drop type picked.
struct MiscChanceInputs {
    bool fivePlusSteps = false;
    bool advanceSelf = false;
    AirDropType airDropType = AirDropType::ParadropFriendlyClear;
    bool allied = false;
    bool soviet = false;
};

// Every button of the tab: the four supply actions, the attrition buttons as
// one table (a column per action rating), the three air unit reductions and
// the air drop, each result with its chance.
ChanceReport MiscChances(const MiscChanceInputs& in);

} // namespace talvex
