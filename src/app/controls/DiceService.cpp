// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/DiceService.h"

namespace talvex::app {

int DiceService::roll(int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int face = source_ ? source_() : generator_.die();
        talvex::CountFace(counts_, face);
        sum += face;
    }
    emit rolled();
    return sum;
}

RollDiceFn DiceService::roller()
{
    return [this](int count) { return roll(count); };
}

void DiceService::seed(std::uint32_t state)
{
    generator_.seed(state);
    source_ = nullptr;
}

} // namespace talvex::app
