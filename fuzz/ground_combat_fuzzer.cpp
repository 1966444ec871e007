// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Ground combat in the steps the Ground tab runs, with factors, ratings,
// terrain, overrun and dice from the fuzz data. Each step is checked against
// a reference: the ratio in extended precision, the modified rolls in wide
// arithmetic, the odds column by binary search of the terrain's thresholds,
// and the result cell of the combat results table at row and final column.
// Only the three floating-point faults may stop a combat.

#include "FuzzCheck.h"
#include "FuzzDice.h"
#include "FuzzInput.h"
#include "core/errors/ActionError.h"
#include "core/ground/GroundCombat.h"
#include "core/ground/GroundTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

// The texts a side's result can read, the trailing spaces included.
// clang-format off
constexpr std::array<std::string_view, 9> kAttackerTexts{
    "Lose 2 ", "Lose 1 Option 1 ", "Lose 1 ", "Option 1 ", "Option 1 Exploit 4",
    "Exploit 4", "Exploit 3", "Exploit 2", "no effect"};
constexpr std::array<std::string_view, 6> kDefenderTexts{
    "no effect", "Option 1 ", "Lose 1 Option 1 ", "Lose 1 Option 2 ", "Lose 2 Option 2 DG", "Lose 2 Option 3 DG"};
// clang-format on

template <std::size_t N>
bool isOneOf(const std::string& text, const std::array<std::string_view, N>& texts)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The fault a ratio must raise, or none with the ratio expected.
struct ExpectedRatio {
    const char* fault = nullptr;
    float ratio = 0;
};

ExpectedRatio referenceRatio(float a, float b)
{
    const long double offset = 0.00001L;
    const long double divisor = a >= b ? b : a;
    if (divisor == 0)
        return {kDivisionByZero};
    const long double q = a >= b ? (a + offset) / b : -(b + offset) / a;
    const float single = static_cast<float>(q); // to nearest, ties to even
    if (std::isinf(single))
        return {kFloatOverflow};
    return {nullptr, single};
}

void checkFault(const ActionError& e, const char* expected)
{
    FUZZ_CHECK(expected != nullptr && std::string(e.what()) == expected,
               std::string("fault ") + e.what() + ", expected " + (expected ? expected : "none"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const float attackerFactor = input.floatBits();
    const float defenderFactor = input.floatBits();
    const GroundRatings ratings{input.int32(), input.int32(), input.int32()};
    const int terrain = input.pick(kTerrainCount);
    const bool overrun = input.flag();
    // Typed factors are finite: the reader refuses anything else.
    if (!std::isfinite(attackerFactor) || !std::isfinite(defenderFactor))
        return 0;

    // Step 1: the ratio, or the fault that stops the combat before any dice.
    const ExpectedRatio expectedRatio = referenceRatio(attackerFactor, defenderFactor);
    float ratio = 0;
    try {
        ratio = GroundOddsRatio(attackerFactor, defenderFactor);
    } catch (const ActionError& e) {
        checkFault(e, expectedRatio.fault);
        return 0;
    }
    FUZZ_CHECK(expectedRatio.fault == nullptr, std::string("no ") + expectedRatio.fault);
    FUZZ_CHECK(ratio == expectedRatio.ratio, "ratio " + std::to_string(ratio));

    // Steps 2 and 3: surprise, then the combat roll.
    FuzzDice dice(input);
    const Surprise surprise = RollSurprise(dice.fn(), ratings, overrun);
    const CombatRoll combat = RollCombat(dice.fn(), ratings);
    const auto& calls = dice.calls();
    FUZZ_CHECK(calls.size() == 3 && calls[0].count == 2 && calls[1].count == 1 && calls[2].count == 2,
               "2d6 surprise, 1d6 shift, 2d6 combat");
    FUZZ_CHECK(surprise.roll == calls[0].sum && surprise.shiftRoll == calls[1].sum && combat.roll == calls[2].sum,
               "the dice as rolled");

    const long double surpriseRoll = static_cast<long double>(surprise.roll) + ratings.attacker
                                     - static_cast<long double>(ratings.defender) - (ratings.hedgehog > 0 ? 1 : 0);
    FUZZ_CHECK(static_cast<long double>(surprise.modifiedRoll) == surpriseRoll,
               "modified surprise roll " + std::to_string(surprise.modifiedRoll));
    int shift = 0;
    SurpriseSide side = SurpriseSide::None;
    if (surpriseRoll >= (overrun ? 9 : 10)) {
        side = SurpriseSide::Attacker;
        shift = surprise.shiftRoll;
    } else if (surpriseRoll <= (overrun ? 6 : 5)) {
        side = SurpriseSide::Defender;
        shift = -surprise.shiftRoll;
    }
    FUZZ_CHECK(surprise.side == side && surprise.columnShift == shift,
               "surprise at " + std::to_string(surprise.modifiedRoll) + (overrun ? " with" : " without") + " overrun");

    const long double combatRoll = static_cast<long double>(combat.roll) + ratings.attacker
                                   - static_cast<long double>(ratings.defender) - ratings.hedgehog;
    FUZZ_CHECK(static_cast<long double>(combat.modifiedRoll) == combatRoll,
               "modified combat roll " + std::to_string(combat.modifiedRoll));
    const int row = combatRoll < 1 ? 1 : combatRoll > kCombatRowCount ? kCombatRowCount : static_cast<int>(combatRoll);
    FUZZ_CHECK(combat.row == row, "row " + std::to_string(combat.row) + " for " + std::to_string(combat.modifiedRoll));

    // Step 4: odds, columns and the result cell; the only fault left is an
    // odds number beyond 64 bits.
    const long double rounded = std::nearbyint(static_cast<long double>(ratio));
    const bool oddsFit = rounded >= -0x1p63L && rounded < 0x1p63L;
    CombatOutcome outcome{};
    try {
        outcome = LookUpGroundCombat(ratio, static_cast<Terrain>(terrain), surprise.columnShift, combat.row);
    } catch (const ActionError& e) {
        checkFault(e, oddsFit ? nullptr : kInvalidOperation);
        return 0;
    }
    FUZZ_CHECK(oddsFit, "odds of ratio " + std::to_string(ratio) + " beyond 64 bits were accepted");
    FUZZ_CHECK(static_cast<long double>(outcome.odds) == rounded, "odds " + std::to_string(outcome.odds));

    const OddsThresholdRow& thresholds = OddsColumnThresholds[static_cast<std::size_t>(terrain)];
    const auto past = std::upper_bound(thresholds.begin(), thresholds.end(), outcome.odds,
                                       [](std::int64_t odds, std::int32_t threshold) { return odds < threshold; });
    const int rawColumn = static_cast<int>(past - thresholds.begin());
    const int finalColumn = std::clamp(rawColumn + shift, 1, kOddsColumnCount);
    FUZZ_CHECK(outcome.rawColumn == rawColumn && outcome.finalColumn == finalColumn,
               "columns " + std::to_string(outcome.rawColumn) + "/" + std::to_string(outcome.finalColumn));
    FUZZ_CHECK(outcome.result
                   == CombatResultsTable[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(finalColumn - 1)],
               "the cell of row " + std::to_string(row) + ", column " + std::to_string(finalColumn));

    // Step 5: what the tab shows.
    const std::string attackerText = AttackerResultText(outcome.result, overrun);
    const std::string defenderText = DefenderResultText(outcome.result);
    FUZZ_CHECK(isOneOf(attackerText, kAttackerTexts), "attacker text " + Printable(attackerText));
    FUZZ_CHECK(isOneOf(defenderText, kDefenderTexts), "defender text " + Printable(defenderText));
    FUZZ_CHECK(!overrun || attackerText.find("Exploit") == std::string::npos, "an overrun shows no exploit");
    FUZZ_CHECK(AttackerHarmed(outcome.result)
                   == (attackerText.rfind("Lose", 0) == 0 || attackerText.rfind("Option", 0) == 0),
               "attacker colour for " + attackerText);
    FUZZ_CHECK(DefenderHarmed(outcome.result) == (defenderText != "no effect"), "defender colour for " + defenderText);

    const std::string odds = OddsText(outcome.odds);
    const long double magnitude = std::fabs(static_cast<long double>(outcome.odds));
    const std::string magnitudeText = std::to_string(static_cast<unsigned long long>(magnitude));
    FUZZ_CHECK(odds == (outcome.odds >= 1 ? magnitudeText + ":1" : "1:" + magnitudeText), "odds text " + odds);
    return 0;
}
