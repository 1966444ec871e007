// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"

#include <cstdint>
#include <string>

namespace talvex {

// Air-to-air combat: a 2d6 roll plus the attacker's rating minus the
// defender's decides which side aborts; a 1d6 hit die of 6 adds a hit to
// whichever side (or both) aborts.

// The two dice, as rolled: the 2d6 air-to-air roll first, then the hit die.
struct AtADice {
    int roll;
    int hitDie;
};
AtADice RollAtADice(const RollDiceFn& roll);

enum class AtAAbort { Attacker, Both, Defender };

// The band of the modified roll: 5 or less the attacker, 6 to 8 both sides,
// 9 or more the defender.
AtAAbort AtAAbortFor(std::int64_t modifiedRoll);

struct AtAResult {
    std::int64_t modifiedRoll; // wide: ratings typed far beyond the spinner range never wrap
    int hitDie;
    AtAAbort abort;
    bool hit; // the hit die came up 6
};

// The ratings are taken as typed; the dice must already have been rolled.
AtAResult ResolveAtA(AtADice dice, std::int64_t attackerRating, std::int64_t defenderRating);

// "AtA DR: <modified roll> / Hit dr: <hit die>".
std::string AtADiceText(const AtAResult& result);

// The result as the player reads it, one ampersand for each shown:
// "Attacker Abort" ... "Attacker & Defender Hit & Abort" ... "Defender Hit & Abort".
std::string AtAResultText(const AtAResult& result);

} // namespace talvex
