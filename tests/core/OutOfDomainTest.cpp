// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Calls into the rules library outside their domain: rows, columns, faces and
// list positions that the window never passes. Each must stop with our own
// InternalError naming the function and the value, never read outside a table
// or end in a standard library's text.
#include "ScriptedDice.h"
#include "core/air/Flak.h"
#include "core/barrage/BarrageResolver.h"
#include "core/dice/Dice.h"
#include "core/dice/DiceStats.h"
#include "core/errors/InternalError.h"
#include "core/ground/GroundCombat.h"
#include "core/misc/MiscRolls.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

using namespace talvex;
using talvex::testing::ScriptedDice;

namespace {

// The message of the InternalError that `call` throws; a note when it throws
// none or another kind.
std::string internalErrorOf(const std::function<void()>& call)
{
    // The three ways a call can end give three kinds of text, so one string comparison per case
    // tells them apart, and a failure shows at once which of them happened.
    try {
        call();
    } catch (const InternalError& e) {
        // Only this path returns a message unaltered, so only an InternalError can match an
        // expected text.
        return e.message();
    } catch (const std::exception& e) {
        // The prefix keeps a foreign exception from passing, even if its own text happened to
        // equal the expected message. It also shows that text in the failure output.
        return std::string("another exception: ") + e.what();
    }
    // A call that returns normally has missed its range check; this note equals no expected
    // message, so the case fails.
    return "nothing thrown";
}

} // namespace

// Each case pairs one call with the full message it must give. Where a function hands its argument
// on, the message names the inner function that checks it: LookUpGroundCombat with row 16 is
// reported by CombatResultAt, and ResolveUnitBarrage with roll 13 by BarrageTable::result. Moving
// a check to another function therefore changes the expected text here.
TEST(OutOfDomain, EveryTableReaderThrowsInternalError)
{
    // Brings the face counters to their limits. One more face on a count of kMax would overflow
    // it, and kMax + kMax + 2 is exactly 2^64, one more than the largest total allowed.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Dice that come up as `faces` and live as long as the callable.
    const auto roll = [](std::vector<int> faces) -> RollDiceFn {
        // The function from fn() holds a bare pointer to its ScriptedDice, so the dice must
        // outlive it. The shared pointer captured below sees to that, and copies of the callable
        // go on drawing from the same script.
        auto dice = std::make_shared<ScriptedDice>(std::move(faces));
        // Asking for fn() again on each roll loses nothing, since the position in the script is
        // kept in the ScriptedDice object.
        return [dice](int count) { return dice->fn()(count); };
    };
    // Cases with an empty script, such as RollAttrition with rating 5, also prove that the check
    // comes before the dice. A roll made first would throw DiceScriptEnded, which internalErrorOf
    // reports as another exception, and the case would fail.
    const struct {
        // A std::function and not a plain function pointer, because the cases that need dice
        // capture `roll` by reference. `roll` is a local of this test and outlives the loop that
        // makes the calls.
        std::function<void()> call;
        // Compared as a whole, so the function's name, the value and both bounds are all fixed by
        // the test; changing a table's size means changing its messages here.
        const char* message;
        // clang-format off
    } cases[] = {
        {[] { CombatResultAt(0, 1); }, "CombatResultAt: row 0 is outside 1..15"},
        {[] { CombatResultAt(16, 1); }, "CombatResultAt: row 16 is outside 1..15"},
        {[] { CombatResultAt(1, 0); }, "CombatResultAt: column 0 is outside 1..13"},
        {[] { CombatResultAt(15, 14); }, "CombatResultAt: column 14 is outside 1..13"},
        {[] { LookUpGroundCombat(2.0f, Terrain::Open, 0, 16); }, "CombatResultAt: row 16 is outside 1..15"},
        {[] { RawOddsColumn(static_cast<Terrain>(4), 1); }, "RawOddsColumn: terrain 4 is outside 0..3"},
        {[] { RawOddsColumn(static_cast<Terrain>(-1), 1); }, "RawOddsColumn: terrain -1 is outside 0..3"},
        {[] { LookUpGroundCombat(2.0f, static_cast<Terrain>(4), 0, 7); }, "RawOddsColumn: terrain 4 is outside 0..3"},
        {[] { UnitBarrage.result(1, 1); }, "BarrageTable::result: roll 1 is outside 2..12"},
        {[] { SupplyBarrage.result(7, 1); }, "BarrageTable::result: roll 7 is outside 1..6"},
        {[] { FacilityBarrage.result(1, 7); }, "BarrageTable::result: column 7 is outside 1..6"},
        {[] { UnitBarrage.threshold(0); }, "BarrageTable::threshold: column 0 is outside 1..11"},
        {[] { SupplyBarrage.cost(9); }, "BarrageTable::cost: column 9 is outside 1..8"},
        {[] { FacilityBarrage.label(-2); }, "BarrageTable::label: column -2 is outside 1..6"},
        {[] { ColumnListLine(UnitBarrage, 12); }, "ColumnListLine: column 12 is outside 1..11"},
        {[] { ColumnListLine(SupplyBarrage, 0); }, "ColumnListLine: column 0 is outside 1..8"},
        {[] { ResolveUnitBarrage(13, 1, 8.0, {}); }, "BarrageTable::result: roll 13 is outside 2..12"},
        {[] { ResolveSupplyBarrage(0, 8.0, {}); }, "BarrageTable::result: roll 0 is outside 1..6"},
        {[] { ResolveFacilityBarrage(7, 100.0, FacilityKind::Port); }, "BarrageTable::result: roll 7 is outside 1..6"},
        {[] { WeakenShipAtGroundUnit(7); }, "WeakenShipAtGroundUnit: code 7 is outside 0..6"},
        {[] { WeakenShipAtGroundUnit(-1); }, "WeakenShipAtGroundUnit: code -1 is outside 0..6"},
        {[] { BarrageTableOfTarget(static_cast<BarrageTarget>(4)); },
         "BarrageTableOfTarget: target type 4 is outside 0..3"},
        {[] { ResolveUnitBarrage(8, 1, 8.0, {.attacker = static_cast<BarrageAttacker>(5)}); },
         "UnitBarrageShift: attacker type 5 is outside 0..4"},
        {[] { ResolveUnitBarrage(8, 1, 8.0, {.target = static_cast<BarrageTarget>(-1)}); },
         "UnitBarrageShift: target type -1 is outside 0..3"},
        {[] { ResolveUnitBarrage(8, 1, 8.0, {.re = static_cast<ReBand>(6)}); },
         "UnitBarrageShift: RE band 6 is outside 0..5"},
        {[] { ResolveUnitBarrage(8, 1, 8.0, {.terrain = static_cast<Terrain>(4)}); },
         "UnitBarrageShift: terrain 4 is outside 0..3"},
        {[] { ResolveUnitBarrage(8, 1, 8.0, {.hedgehog = static_cast<HedgehogLevel>(3)}); },
         "UnitBarrageShift: hedgehog level 3 is outside 0..2"},
        {[] { ResolveSupplyBarrage(1, 8.0, {.supplyPoints = static_cast<SupplyPoints>(3)}); },
         "SupplyBarrageShift: supply points 3 is outside 0..2"},
        {[] { ResolveSupplyBarrage(1, 8.0, {.terrain = static_cast<Terrain>(-1)}); },
         "SupplyBarrageShift: terrain -1 is outside 0..3"},
        {[] { ResolveFacilityBarrage(1, 0.0, static_cast<FacilityKind>(3)); },
         "ResolveFacilityBarrage: facility 3 is outside 0..2"},
        {[] { FacilityResultText(2, static_cast<FacilityKind>(-1)); }, "FacilityResultText: facility -1 is outside 0..2"},
        {[] { FlakTotal().addAirBase(static_cast<AirBase>(5)); }, "FlakTotal::addAirBase: air base 5 is outside 0..4"},
        {[&] { RollSupply(static_cast<SupplyAction>(4), roll({1})); }, "RollSupply: action 4 is outside 0..3"},
        {[&] { RollSupply(SupplyAction::BlowDump, roll({7})); }, "RollSupply: die 7 is outside 1..6"},
        {[&] { RollAttrition(5, false, roll({})); }, "RollAttrition: rating 5 is outside 0..4"},
        {[&] { RollAirUnitReduction(static_cast<AirUnitReduction>(-1), false, roll({})); },
         "RollAirUnitReduction: kind -1 is outside 0..2"},
        {[&] { RollAirDrop(static_cast<AirDropType>(8), false, false, roll({})); }, "RollAirDrop: type 8 is outside 0..7"},
        {[&] { SelectFlakPlanes(5, FlakOutcome{12, 6, 2, true}, roll({})); },
         "SelectFlakPlanes: planes 5 is outside 1..4"},
        {[] { FaceCounts counts{}; CountFace(counts, 0); }, "CountFace: face 0 is outside 1..6"},
        {[] { FaceCounts counts{}; CountFace(counts, 7); }, "CountFace: face 7 is outside 1..6"},
        {[] { FaceCounts counts{0, 0, kMax, 0, 0, 0}; CountFace(counts, 3); },
         "CountFace: the count of face 3 is at its limit"},
        {[] { DiceStatsLines(FaceCounts{0, -1, 0, 0, 0, 0}); },
         "DiceStatsLines: count -1 is outside 0..9223372036854775807"},
        {[] { DiceStatsLines(FaceCounts{kMax, kMax, 2, 0, 0, 0}); },
         "DiceStatsLines: the total of the counts is beyond 2^64 - 1"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(internalErrorOf(c.call), c.message);
}
