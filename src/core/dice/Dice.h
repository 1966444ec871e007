// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace talvex {

// Rolls `count` six-sided dice and returns their sum. The window binds this to
// its own RollDice (which counts the faces); tests bind it to scripted dice.
using RollDiceFn = std::function<int(int count)>;

// The one source of chance: a 32-bit linear congruential generator. Each die
// advances the state once; a draw in range n is the high half of state * n.
class DiceGenerator {
public:
    static constexpr std::uint32_t kMultiplier = 134775813u; // 0x08088405
    static constexpr std::uint32_t kIncrement = 1u;

    explicit DiceGenerator(std::uint32_t seed = 0) : state_(seed) {}

    void seed(std::uint32_t s) { state_ = s; }
    std::uint32_t state() const { return state_; }

    // A number from 0 to n - 1 (n >= 1).
    std::uint32_t draw(std::uint32_t n);
    // A face from 1 to 6.
    int die() { return static_cast<int>(draw(6)) + 1; }

private:
    std::uint32_t state_;
};

// The start-up seed at a time given in milliseconds since the epoch (UTC):
// the milliseconds since that day's midnight UTC.
std::uint32_t SeedFromTime(std::int64_t msSinceEpoch);
// The start-up seed now, by the system clock.
std::uint32_t SeedFromClock();

// Every face rolled since start-up; index 0 holds the ones. 64 bits wide: no
// run of the program can roll 2^63 dice of one face.
using FaceCounts = std::array<std::int64_t, 6>;

// Adds one die showing `face` (1..6) to `counts`. A face outside 1..6, or a
// count already at its limit, throws InternalError and counts nothing.
void CountFace(FaceCounts& counts, int face);

} // namespace talvex
