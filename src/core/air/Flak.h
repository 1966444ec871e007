// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"
#include "core/errors/ValuePosition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvex {

// Flak against a group of one to four planes: a running flak point total from
// the flak sources, and the resolution that rolls against it and picks the
// planes that abort.

// ---- The flak point total ------------------------------------------------

// The air base the planes fly over, if any.
enum class AirBase { None, AirStrip, Level1, Level2, Level3 };
template <>
inline constexpr int kValueCount<AirBase> = 5;

// The total, built one source at a time so that a source that cannot be read
// leaves the sum of the sources before it. Counts are taken as typed (any
// 32-bit value); the running sum is 64 bits wide, so it never wraps.
class FlakTotal {
public:
    static constexpr std::int64_t kCap = 5;

    // A level 2 air base adds 1, level 3 adds 2; none, an air strip and
    // level 1 add nothing. A value outside AirBase throws InternalError.
    void addAirBase(AirBase base);
    // HQs and ship flak: one point each.
    void add(std::int64_t points);
    // Combat air patrol units: one point each with escort, two without.
    void addCap(std::int64_t units, bool escort);
    // No more than 5 points; no lower bound.
    void applyCap();
    // Strategic bombers: half the total, odd totals rounded up (0.00001 is
    // added before halving so that no exact half reaches the rounding).
    void halveForStrategicBombers();

    std::int64_t value() const { return value_; }

    // The value as a 32-bit total keeps it: saturated at the 32-bit limits.
    // Only sums of counts typed in the billions reach them, and any value at
    // or beyond them gives the same flak band as the exact one.
    std::int32_t stored() const;

private:
    std::int64_t value_ = 0;
};

// ---- The resolution ------------------------------------------------------

inline constexpr int kMinPlanes = 1;
inline constexpr int kMaxPlanes = 4;

// A typed planes count brought into 1..4, the way the planes field corrects
// itself on leaving it: above 4 is 4, below 1 is 1.
int PlanesInGroup(std::int64_t typed);

// The two dice, as rolled: the 2d6 flak roll first, then the hit die.
struct FlakDice {
    int roll;
    int hitDie;
};
FlakDice RollFlakDice(const RollDiceFn& roll);

// "Flak DR: <flak roll> / Hit dr : <hit die>", both as rolled.
std::string FlakDiceText(FlakDice dice);

// The number of aborts by the modified flak roll: 8 or less none, 9-10 one,
// 11-13 two, 14 or more three.
int FlakAborts(std::int64_t modifiedRoll);

struct FlakOutcome {
    std::int64_t modifiedRoll; // flak roll + flak points
    int hitDie;                // +1 when the modified roll is 11 or more
    int aborts;
    bool hit; // hit die 5 or more; has no effect without an abort
};
FlakOutcome FlakOutcomeFor(FlakDice dice, std::int64_t flakPoints);

enum class PlaneFate { OK, Abort, HitAndAbort };

// The fate of planes 1..planes, top to bottom. With aborts, a hit plane is
// chosen first (when hit), then the further aborted planes, each by single
// dice rolled again and again until a die names a plane of the group that is
// not yet aborted; every rejected die is an ordinary roll. `planes` must lie
// in 1..4 (throws InternalError otherwise: the dice could never name a
// plane of an empty group, nor one numbered above 6).
std::vector<PlaneFate> SelectFlakPlanes(int planes, const FlakOutcome& outcome, const RollDiceFn& roll);

// "OK", "Abort" or "Hit & Abort".
std::string PlaneFateText(PlaneFate fate);

// "<n>. OK", "<n>. Abort" or "<n>. Hit & Abort".
std::string PlaneLine(int number, PlaneFate fate);

} // namespace talvex
