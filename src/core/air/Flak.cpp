// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/air/Flak.h"

#include "core/errors/InternalError.h"
#include "core/numbers/FloatOps.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>

namespace talvex {

void FlakTotal::addAirBase(AirBase base)
{
    // The entries follow the order of AirBase, so a moved or added enumerator needs its entry
    // moved or added here.
    static constexpr std::array<int, kValueCount<AirBase>> kAirBaseFlak{0, 0, 0, 1, 2};
    value_ += kAirBaseFlak[ValuePosition("FlakTotal::addAirBase", "air base", base)];
}

void FlakTotal::add(std::int64_t points)
{
    value_ += points;
}

void FlakTotal::addCap(std::int64_t units, bool escort)
{
    value_ += escort ? units : 2 * units;
}

void FlakTotal::applyCap()
{
    value_ = std::min(value_, kCap);
}

void FlakTotal::halveForStrategicBombers()
{
    // A total of 5 becomes 2.500005 and rounds to 3, where 2.5 would be an exact tie; 4 becomes
    // 2.000005 and stays at 2.
    value_ = CheckedRoundToInt64(CheckedDivide(Extended(value_) + kTieBreakOffset, 2));
}

std::int32_t FlakTotal::stored() const
{
    // Clamping comes before the cast, which would otherwise wrap a large total, possibly to a
    // negative one.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value_, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

int PlanesInGroup(std::int64_t typed)
{
    return static_cast<int>(std::clamp<std::int64_t>(typed, kMinPlanes, kMaxPlanes));
}

FlakDice RollFlakDice(const RollDiceFn& roll)
{
    const int flakRoll = roll(2);
    const int hitDie = roll(1);
    return {flakRoll, hitDie};
}

std::string FlakDiceText(FlakDice dice)
{
    return "Flak DR: " + std::to_string(dice.roll) + " / Hit dr : " + std::to_string(dice.hitDie);
}

int FlakAborts(std::int64_t modifiedRoll)
{
    if (modifiedRoll <= 8)
        return 0;
    if (modifiedRoll <= 10)
        return 1;
    if (modifiedRoll <= 13)
        return 2;
    return 3;
}

FlakOutcome FlakOutcomeFor(FlakDice dice, std::int64_t flakPoints)
{
    const std::int64_t modified = std::int64_t{dice.roll} + flakPoints;
    // The raised die is the one tested for a hit. A roll of 9 with 3 points gives 12: two aborts,
    // and a hit die of 4 becomes 5, which hits.
    const int hitDie = modified >= 11 ? dice.hitDie + 1 : dice.hitDie;
    return {modified, hitDie, FlakAborts(modified), hitDie >= 5};
}

std::vector<PlaneFate> SelectFlakPlanes(int planes, const FlakOutcome& outcome, const RollDiceFn& roll)
{
    CheckedPosition("SelectFlakPlanes", "planes", planes, kMinPlanes, kMaxPlanes);
    std::vector<PlaneFate> fates(static_cast<std::size_t>(planes), PlaneFate::OK);
    // Without aborts no die is rolled here, and a hit in the outcome is ignored.
    if (outcome.aborts == 0)
        return fates;

    // Indexed by plane number, so bit 0 stays unused and bits 1 to 4 are enough for the largest
    // group.
    std::bitset<8> aborted;
    // A single die, rolled until it names a plane of the group not yet aborted.
    const auto pickPlane = [&] {
        // This ends only if some plane is still free, which the counts below ensure by never
        // asking for more picks than there are planes.
        for (;;) {
            const int face = roll(1);
            if (face >= 1 && face <= planes && !aborted.test(static_cast<std::size_t>(face)))
                return face;
        }
    };

    int hitPlane = 0;
    if (outcome.hit) {
        hitPlane = pickPlane();
        aborted.set(static_cast<std::size_t>(hitPlane));
    }
    const int abortedPlanes = std::min(planes, outcome.aborts);
    // The hit plane is already one of the aborted ones. Three planes with three aborts and a hit
    // leave two further picks; a single plane that is hit leaves none.
    const int further = hitPlane != 0 ? abortedPlanes - 1 : abortedPlanes;
    for (int i = 0; i < further; ++i)
        aborted.set(static_cast<std::size_t>(pickPlane()));

    for (int plane = 1; plane <= planes; ++plane) {
        auto& fate = fates[static_cast<std::size_t>(plane - 1)];
        // The hit plane's bit is set too, so it must be tested before the plain abort.
        if (plane == hitPlane)
            fate = PlaneFate::HitAndAbort;
        else if (aborted.test(static_cast<std::size_t>(plane)))
            fate = PlaneFate::Abort;
    }
    return fates;
}

std::string PlaneFateText(PlaneFate fate)
{
    return fate == PlaneFate::OK ? "OK" : fate == PlaneFate::Abort ? "Abort" : "Hit & Abort";
}

std::string PlaneLine(int number, PlaneFate fate)
{
    return std::to_string(number) + ". " + PlaneFateText(fate);
}

} // namespace talvex
