// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Ground combat with surprise, in the steps the Ground tab runs them:
//   factors (single precision) -> GroundOddsRatio -> ratings read
//   -> RollSurprise (2d6, then 1d6) -> RollCombat (2d6)
//   -> LookUpGroundCombat (odds number, columns, result cell)
//   -> the result texts and colours of each side.
// The window writes the surprise and the combat roll before the look-up, so
// that a look-up that fails leaves them shown and the five dice counted.

#include "core/dice/Dice.h"
#include "core/ground/GroundTables.h"

#include <cstdint>
#include <string>

namespace talvex {

// The action ratings and the hedgehog level, used exactly as typed; every sum
// with them is taken in 64 bits, so no typed value can wrap around.
struct GroundRatings {
    std::int32_t attacker;
    std::int32_t defender;
    std::int32_t hedgehog;
};

// The odds ratio q of two factors already in single precision: (a + 0.00001)
// / b when a >= b, otherwise -(b + 0.00001) / a; the sum and the quotient in
// extended precision, the quotient then rounded to single precision. A zero
// divisor throws "Floating point division by zero", a quotient beyond single
// range "Floating point overflow".
float GroundOddsRatio(float attackerFactor, float defenderFactor);

enum class SurpriseSide { None, Attacker, Defender };

struct Surprise {
    int roll;                  // s, 2d6
    int shiftRoll;             // k, 1d6, rolled whether or not a surprise follows
    std::int64_t modifiedRoll; // s + attacker - defender, 1 less with any hedgehog
    SurpriseSide side;
    int columnShift; // +k, -k or 0
};

// Who is surprised at the modified surprise roll: the attacker at 10 and up
// (9 with an overrun), else the defender at 5 and below (6 with an overrun).
SurpriseSide JudgeSurprise(std::int64_t modifiedRoll, bool overrun);

// Rolls the surprise roll (2d6) and then the shift roll (1d6).
Surprise RollSurprise(const RollDiceFn& roll, const GroundRatings& ratings, bool overrun);

// "none", "Up k Column(s)" or "Down k Column(s)".
std::string SurpriseText(SurpriseSide side, int shiftRoll);

struct CombatRoll {
    int roll;                  // c, 2d6
    std::int64_t modifiedRoll; // c + attacker - defender - hedgehog, unlimited
    int row;                   // the modified roll limited to 1..15
};

// The row of the results table for a modified combat roll: 1..15.
int CombatRow(std::int64_t modifiedRoll);

// Rolls the combat roll (2d6) and modifies it.
CombatRoll RollCombat(const RollDiceFn& roll, const GroundRatings& ratings);

// The odds number: q rounded to nearest, ties to even; outside the 64-bit
// range "Invalid floating point operation".
std::int64_t GroundOddsNumber(float ratio);

// "n:1" for an odds number of 1 or more, otherwise "1:n" with its magnitude.
std::string OddsText(std::int64_t odds);

// The odds column (0..13) of an odds number in a terrain.
int RawOddsColumn(Terrain terrain, std::int64_t odds);

// The raw column (0 counts as 0) shifted by the surprise, limited to 1..13.
int FinalColumn(int rawColumn, int columnShift);

// "raw/final", the raw column limited to 1..13 for showing.
std::string ColumnText(int rawColumn, int finalColumn);

struct CombatOutcome {
    std::int64_t odds;
    int rawColumn;
    int finalColumn;
    CombatResult result;
};

// Odds number, columns and the result cell for the ratio, the terrain, the
// surprise shift and the row.
CombatOutcome LookUpGroundCombat(float ratio, Terrain terrain, int columnShift, int row);

// The colours: red when the side suffers a loss, an option (or, for the
// defender, DG); green otherwise, an exploit alone included.
bool AttackerHarmed(const CombatResult& result);
bool DefenderHarmed(const CombatResult& result);

// "Lose n ", "Option n ", "Exploit n" (never on an overrun) in that order,
// or "no effect"; the trailing spaces are part of the texts.
std::string AttackerResultText(const CombatResult& result, bool overrun);
// "Lose n ", "Option n ", "DG" in that order, or "no effect".
std::string DefenderResultText(const CombatResult& result);

} // namespace talvex
