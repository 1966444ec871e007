// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionDice.h"

namespace talvex::tabs {

int SessionDice::roll(int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // A face source, once set, goes before the generator until seed() removes it.
        const int face = source_ ? source_() : generator_.die();
        CountFace(counts_, face);
        sum += face;
    }
    // Called once for the whole roll, not for each die.
    if (onRolled)
        onRolled();
    return sum;
}

RollDiceFn SessionDice::roller()
{
    // Holds `this`, so the function must not outlive these dice.
    return [this](int count) { return roll(count); };
}

void SessionDice::restart(std::uint32_t state)
{
    seed(state);
    counts_ = {};
}

void SessionDice::seed(std::uint32_t state)
{
    generator_.seed(state);
    source_ = nullptr;
}

} // namespace talvex::tabs
