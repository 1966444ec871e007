// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/Dice.h"

#include "core/errors/InternalError.h"

#include <chrono>
#include <limits>

namespace talvex {

// Draws dice numbers from a 32-bit state, derives a start-up seed from the time of day, and counts
// the faces rolled.
std::uint32_t DiceGenerator::draw(std::uint32_t n)
{
    state_ = state_ * kMultiplier + kIncrement; // wraps modulo 2^32
    // The product needs 64 bits. As the state is below 2^32, the high half is below n: state 2^31
    // with n = 6 gives 3.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
}

std::uint32_t SeedFromTime(std::int64_t msSinceEpoch)
{
    constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
    // The remainder of a negative time is negative, so a day is added: -1 becomes 86399999, the
    // last millisecond of a day.
    const std::int64_t msToday = ((msSinceEpoch % kMsPerDay) + kMsPerDay) % kMsPerDay; // before 1970 too
    return static_cast<std::uint32_t>(msToday);
}

std::uint32_t SeedFromClock()
{
    using namespace std::chrono;
    return SeedFromTime(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void CountFace(FaceCounts& counts, int face)
{
    std::int64_t& count = counts[CheckedPosition("CountFace", "face", face, 1, 6)];
    // Tested before the increment, since signed overflow is undefined.
    if (count == std::numeric_limits<std::int64_t>::max())
        throw InternalError("CountFace: the count of face " + std::to_string(face) + " is at its limit");
    ++count;
}

} // namespace talvex
