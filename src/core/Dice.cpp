/*
 * Steps a multiply-and-add generator, scaling each new state to a number below n, and takes seeds
 * from the milliseconds since midnight UTC.
 */
#include "Dice.h"

#include <chrono>

namespace talvex {

std::uint32_t DiceGenerator::draw(std::uint32_t n)
{
    state_ = state_ * kMultiplier + kIncrement; // wraps modulo 2^32
    // The product's high half is the scaled state: 0x80000000 with n = 6 gives 3.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
}

std::uint32_t SeedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto msToday = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
    return static_cast<std::uint32_t>(msToday);
}

} // namespace talvex
