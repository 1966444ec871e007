// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/air/AirCombat.h"

namespace talvex {

AtADice RollAtADice(const RollDiceFn& roll)
{
    // The order of these two calls is part of the result: swapping them would give the same
    // sequence of dice another meaning.
    const int ataRoll = roll(2);
    const int hitDie = roll(1);
    return {ataRoll, hitDie};
}

AtAAbort AtAAbortFor(std::int64_t modifiedRoll)
{
    if (modifiedRoll <= 5)
        return AtAAbort::Attacker;
    if (modifiedRoll <= 8)
        return AtAAbort::Both;
    return AtAAbort::Defender;
}

AtAResult ResolveAtA(AtADice dice, std::int64_t attackerRating, std::int64_t defenderRating)
{
    // A roll of 7 with ratings 3 against 5 gives 5 and the attacker aborts; with equal ratings the
    // 7 stays in the band where both do.
    const std::int64_t modified = std::int64_t{dice.roll} + attackerRating - defenderRating;
    return {modified, dice.hitDie, AtAAbortFor(modified), dice.hitDie == 6};
}

std::string AtADiceText(const AtAResult& result)
{
    return "AtA DR: " + std::to_string(result.modifiedRoll) + " / Hit dr: " + std::to_string(result.hitDie);
}

std::string AtAResultText(const AtAResult& result)
{
    const char* side = "";
    switch (result.abort) {
    case AtAAbort::Attacker:
        side = "Attacker ";
        break;
    case AtAAbort::Both:
        side = "Attacker & Defender ";
        break;
    case AtAAbort::Defender:
        side = "Defender ";
        break;
    }
    // Each band aborts at least one side, so "Abort" is unconditional and a hit only adds words
    // before it.
    return std::string(side) + (result.hit ? "Hit & " : "") + "Abort";
}

} // namespace talvex
