// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/turn/TurnRolls.h"

namespace talvex {

Initiative RollInitiative(const RollDiceFn& roll)
{
    Initiative result{0, 0};
    do {
        // Both sums are replaced on each pass, so a tie leaves nothing behind.
        result.allies = roll(2);
        result.axis = roll(2);
    } while (result.allies == result.axis);
    return result;
}

int RollWeatherFlight(const RollDiceFn& roll)
{
    // Separate statements fix which die is the tens, since C++ leaves the evaluation order within
    // one sum open: 3 then 5 gives 10 * 3 + 5 = 35.
    const int tens = roll(1);
    const int units = roll(1);
    return 10 * tens + units;
}

int RollReinforcements(const RollDiceFn& roll)
{
    return roll(2);
}

std::string InitiativeText(bool alliesWin)
{
    return alliesWin ? "Allies win Initiative!" : "Axis win Initiative!";
}

std::string RollText(const char* roll, int value)
{
    return std::string(roll) + ": " + std::to_string(value);
}

} // namespace talvex
