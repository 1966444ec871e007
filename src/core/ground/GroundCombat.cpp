// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/ground/GroundCombat.h"

#include "core/errors/InternalError.h"
#include "core/numbers/FloatOps.h"
#include "core/tables/ColumnIndex.h"

#include <algorithm>
#include <span>

namespace talvex {

float GroundOddsRatio(float attackerFactor, float defenderFactor)
{
    const Extended a = attackerFactor;
    const Extended b = defenderFactor;
    // The sign carries which side is stronger: 6 against 4 gives about 1.5, 4 against 6 about
    // -1.5. The offset lifts exact halves off the tie: 5 against 2 becomes 2.500005, which
    // GroundOddsNumber rounds to 3, where a bare 2.5 would go to the even 2.
    const Extended q = a >= b ? CheckedDivide(a + kTieBreakOffset, b) : -CheckedDivide(b + kTieBreakOffset, a);
    return CheckedToSingle(q);
}

SurpriseSide JudgeSurprise(std::int64_t modifiedRoll, bool overrun)
{
    // An overrun narrows the band without surprise from 6..9 to 7..8.
    if (modifiedRoll >= 10 || (overrun && modifiedRoll >= 9))
        return SurpriseSide::Attacker;
    if (modifiedRoll <= 5 || (overrun && modifiedRoll <= 6))
        return SurpriseSide::Defender;
    return SurpriseSide::None;
}

Surprise RollSurprise(const RollDiceFn& roll, const GroundRatings& ratings, bool overrun)
{
    Surprise surprise{};
    // Two separate statements fix the order of the draws. Both are made whatever the outcome, so
    // the combat roll that follows takes the same dice from the generator in every case.
    surprise.roll = roll(2);
    surprise.shiftRoll = roll(1);
    // Any hedgehog level above 0 costs exactly 1 here, while RollCombat subtracts the full level.
    // With a roll of 8, ratings 4 and 3 and hedgehog 2, this gives 8 and the combat roll would
    // give 7.
    surprise.modifiedRoll = std::int64_t{surprise.roll} + ratings.attacker - std::int64_t{ratings.defender}
                            - (ratings.hedgehog > 0 ? 1 : 0);
    surprise.side = JudgeSurprise(surprise.modifiedRoll, overrun);
    switch (surprise.side) {
    case SurpriseSide::Attacker:
        surprise.columnShift = surprise.shiftRoll;
        break;
    case SurpriseSide::Defender:
        surprise.columnShift = -surprise.shiftRoll;
        break;
    case SurpriseSide::None:
        surprise.columnShift = 0;
        break;
    }
    return surprise;
}

std::string SurpriseText(SurpriseSide side, int shiftRoll)
{
    const std::string columns = std::to_string(shiftRoll) + (shiftRoll >= 2 ? " Columns" : " Column");
    switch (side) {
    case SurpriseSide::Attacker:
        return "Up " + columns;
    case SurpriseSide::Defender:
        return "Down " + columns;
    case SurpriseSide::None:
        break;
    }
    return "none";
}

int CombatRow(std::int64_t modifiedRoll)
{
    // Limits in 64 bits before narrowing to int; the other way round, a huge modified roll could
    // change its value and land on a wrong row.
    return static_cast<int>(std::clamp<std::int64_t>(modifiedRoll, 1, kCombatRowCount));
}

CombatRoll RollCombat(const RollDiceFn& roll, const GroundRatings& ratings)
{
    CombatRoll combat{};
    combat.roll = roll(2);
    combat.modifiedRoll = std::int64_t{combat.roll} + ratings.attacker - std::int64_t{ratings.defender}
                          - std::int64_t{ratings.hedgehog};
    combat.row = CombatRow(combat.modifiedRoll);
    return combat;
}

std::int64_t GroundOddsNumber(float ratio)
{
    return CheckedRoundToInt64(ratio);
}

std::string OddsText(std::int64_t odds)
{
    // Odds of 1 and of -1 both read "1:1"; -2 reads "1:2".
    if (odds >= 1)
        return std::to_string(odds) + ":1";
    // The magnitude in unsigned arithmetic: the lowest odds number has no
    // positive counterpart in 64 bits.
    const std::uint64_t magnitude = 0u - static_cast<std::uint64_t>(odds);
    return "1:" + std::to_string(magnitude);
}

int RawOddsColumn(Terrain terrain, std::int64_t odds)
{
    // A terrain outside the enum throws InternalError here, before the table is read.
    const OddsThresholdRow& row = OddsColumnThresholds[ValuePosition("RawOddsColumn", "terrain", terrain)];
    return ColumnIndex<std::int32_t>(std::span<const std::int32_t>(row), odds);
}

int FinalColumn(int rawColumn, int columnShift)
{
    // A raw column of 0 is shifted as 0, not raised to 1 first: with a shift of +2 it ends at 2,
    // not 3. A raw 12 with +3 stops at 13.
    return std::clamp(rawColumn + columnShift, 1, kOddsColumnCount);
}

std::string ColumnText(int rawColumn, int finalColumn)
{
    // Only the shown raw column is limited, so a raw 0 shifted by +2 reads "1/2", a difference of
    // one although the shift was two.
    return std::to_string(std::clamp(rawColumn, 1, kOddsColumnCount)) + "/" + std::to_string(finalColumn);
}

CombatOutcome LookUpGroundCombat(float ratio, Terrain terrain, int columnShift, int row)
{
    CombatOutcome outcome{};
    outcome.odds = GroundOddsNumber(ratio);
    // Each step feeds the next: the odds pick the raw column, the surprise shift moves it, and the
    // final column with the row picks the cell. The row is passed on as given, so it should come
    // from CombatRow.
    outcome.rawColumn = RawOddsColumn(terrain, outcome.odds);
    outcome.finalColumn = FinalColumn(outcome.rawColumn, columnShift);
    outcome.result = CombatResultAt(row, outcome.finalColumn);
    return outcome;
}

bool AttackerHarmed(const CombatResult& result)
{
    return result.AttackerLoss > 0 || result.AttackerOption > 0;
}

bool DefenderHarmed(const CombatResult& result)
{
    // These are the same tests as in DefenderResultText, so the side counts as harmed exactly when
    // its text is not "no effect"; change both together.
    return result.DefenderLoss > 0 || result.DefenderOption > 0 || result.DefenderDG == 1;
}

std::string AttackerResultText(const CombatResult& result, bool overrun)
{
    std::string text;
    if (result.AttackerLoss > 0)
        text = "Lose " + std::to_string(result.AttackerLoss) + " ";
    if (result.AttackerOption > 0)
        text += "Option " + std::to_string(result.AttackerOption) + " ";
    // On an overrun a result with nothing but an exploit leaves the text empty and so reads "no
    // effect".
    if (result.Exploit > 0 && !overrun)
        text += "Exploit " + std::to_string(result.Exploit);
    return text.empty() ? "no effect" : text;
}

std::string DefenderResultText(const CombatResult& result)
{
    std::string text;
    if (result.DefenderLoss > 0)
        text = "Lose " + std::to_string(result.DefenderLoss) + " ";
    if (result.DefenderOption > 0)
        text += "Option " + std::to_string(result.DefenderOption) + " ";
    if (result.DefenderDG == 1)
        text += "DG";
    return text.empty() ? "no effect" : text;
}

} // namespace talvex
