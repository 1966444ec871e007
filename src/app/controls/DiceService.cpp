// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/DiceService.h"

namespace talvex::app {

DiceService::DiceService(tabs::SessionDice& dice) : dice_(dice)
{
    dice_.onRolled = [this] { emit rolled(); };
}

DiceService::~DiceService()
{
    dice_.onRolled = nullptr;
}

} // namespace talvex::app
