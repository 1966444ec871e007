// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Flak with sources, planes and dice from the fuzz data: the running total
// built in the order of the recomputation and checked in wide arithmetic,
// then a resolution whose plane selection is replayed from the dice it rolled.
// A selection ends with exactly min(planes, aborts) planes aborted, one of
// them hit when the hit die succeeds.

#include "FuzzCheck.h"
#include "FuzzDice.h"
#include "FuzzInput.h"
#include "core/air/Flak.h"
#include "core/errors/InternalError.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

// Builds the total from typed counts as the recomputation does, and checks
// it against the rule: the sum, at most 5, halved rounding up for bombers.
std::int32_t checkedTotal(FuzzInput& input)
{
    const int airBase = input.pick(5);
    const std::int32_t hqs = input.int32();
    const std::int32_t shipFlak = input.int32();
    const bool capZone = input.flag();
    const bool escort = !capZone || input.flag(); // ticked while there is no patrol zone
    const std::int32_t capUnits = input.int32();
    const bool strategicBombers = input.flag();

    FlakTotal total;
    total.addAirBase(static_cast<AirBase>(airBase));
    total.add(hqs);
    total.add(shipFlak);
    if (capZone)
        total.addCap(capUnits, escort);
    total.applyCap();
    if (strategicBombers)
        total.halveForStrategicBombers();

    // Four 32-bit terms (the CAP one doubled) cannot leave 64 bits.
    std::int64_t expected = std::max(airBase - 2, 0) + std::int64_t{hqs} + shipFlak
                            + (capZone ? (escort ? 1 : 2) * std::int64_t{capUnits} : 0);
    expected = std::min<std::int64_t>(expected, 5);
    if (strategicBombers) // the smallest whole number not below half the total
        expected = expected >= 0 ? (expected + 1) / 2 : expected / 2;
    FUZZ_CHECK(total.value() == expected,
               "total " + std::to_string(total.value()) + ", expected " + std::to_string(expected));

    const std::int64_t stored = std::clamp<std::int64_t>(expected, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    FUZZ_CHECK(total.stored() == stored, "stored total " + std::to_string(total.stored()));
    return total.stored();
}

// The fates the rule gives for the dice the selection rolled, each roll a
// single die; also checks that the selection rolled no die it did not need.
std::vector<PlaneFate> referenceFates(int planes, const FlakOutcome& outcome, const FuzzDice& dice, std::size_t first)
{
    std::vector<PlaneFate> fates(static_cast<std::size_t>(planes), PlaneFate::OK);
    if (outcome.aborts == 0) {
        FUZZ_CHECK(dice.calls().size() == first, "dice rolled without an abort");
        return fates;
    }
    std::size_t next = first;
    const auto pick = [&] {
        for (;;) {
            FUZZ_CHECK(next < dice.calls().size(), "the selection stopped before naming a free plane");
            const FuzzDice::Call call = dice.calls()[next++];
            FUZZ_CHECK(call.count == 1, "a selection die is a single die");
            if (call.sum <= planes && fates[static_cast<std::size_t>(call.sum - 1)] == PlaneFate::OK)
                return static_cast<std::size_t>(call.sum - 1);
        }
    };
    int toAbort = std::min(planes, outcome.aborts);
    if (outcome.hit) {
        fates[pick()] = PlaneFate::HitAndAbort;
        --toAbort;
    }
    for (; toAbort > 0; --toAbort)
        fates[pick()] = PlaneFate::Abort;
    FUZZ_CHECK(next == dice.calls().size(), "dice rolled after the last plane was chosen");
    return fates;
}

std::string fatesText(const std::vector<PlaneFate>& fates)
{
    std::string text;
    for (std::size_t i = 0; i < fates.size(); ++i)
        text += PlaneLine(static_cast<int>(i + 1), fates[i]) + "; ";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::int32_t flakPoints = checkedTotal(input);
    const std::int64_t typedPlanes = input.int64();
    const int planes = PlanesInGroup(typedPlanes);
    FUZZ_CHECK(planes == std::clamp<std::int64_t>(typedPlanes, 1, 4), "planes " + std::to_string(planes));
    const int badPlanes = input.flag() ? 0 : 5 + input.pick(100);

    FuzzDice dice(input);
    const FlakDice rolled = RollFlakDice(dice.fn());
    FUZZ_CHECK(dice.calls().size() == 2 && dice.calls()[0].count == 2 && dice.calls()[1].count == 1,
               "2d6 flak roll, then the hit die");
    FUZZ_CHECK(FlakDiceText(rolled)
                   == "Flak DR: " + std::to_string(dice.calls()[0].sum)
                          + " / Hit dr : " + std::to_string(dice.calls()[1].sum),
               "dice text " + FlakDiceText(rolled));

    const FlakOutcome outcome = FlakOutcomeFor(rolled, flakPoints);
    const std::int64_t modified = std::int64_t{rolled.roll} + flakPoints;
    const int hitDie = rolled.hitDie + (modified >= 11 ? 1 : 0);
    const int aborts = modified <= 8 ? 0 : modified <= 10 ? 1 : modified <= 13 ? 2 : 3;
    FUZZ_CHECK(outcome.modifiedRoll == modified && outcome.hitDie == hitDie && outcome.aborts == aborts
                   && outcome.hit == (hitDie >= 5),
               "outcome of flak roll " + std::to_string(rolled.roll) + " with " + std::to_string(flakPoints) + " pts");

    const std::size_t firstSelectionCall = dice.calls().size();
    const std::vector<PlaneFate> fates = SelectFlakPlanes(planes, outcome, dice.fn());
    const std::vector<PlaneFate> expected = referenceFates(planes, outcome, dice, firstSelectionCall);
    FUZZ_CHECK(fates == expected, "fates " + fatesText(fates) + " expected " + fatesText(expected));
    const auto aborted = std::count_if(fates.begin(), fates.end(), [](PlaneFate f) { return f != PlaneFate::OK; });
    const auto hit = std::count(fates.begin(), fates.end(), PlaneFate::HitAndAbort);
    FUZZ_CHECK(aborted == std::min(planes, aborts) && hit == (aborts > 0 && outcome.hit ? 1 : 0),
               "fates " + fatesText(fates));

    // A group outside 1 to 4 is refused before any die is rolled.
    const std::size_t callsBefore = dice.calls().size();
    try {
        SelectFlakPlanes(badPlanes, outcome, dice.fn());
        FUZZ_CHECK(false, std::to_string(badPlanes) + " planes were accepted");
    } catch (const InternalError&) {
        FUZZ_CHECK(dice.calls().size() == callsBefore, "dice rolled for a refused group");
    }
    return 0;
}
