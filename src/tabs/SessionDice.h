// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"

#include <cstdint>
#include <functional>

namespace talvex::tabs {

// The one set of dice every tab rolls: the generator, the count of every
// face rolled since start-up, and a callback after each roll.
class SessionDice {
public:
    // Where the faces come from; by default the generator. Tests put a
    // script of known faces here.
    using FaceSource = std::function<int()>;

    explicit SessionDice(std::uint32_t seed) : generator_(seed) {}

    // Rolls `count` dice, counts each face, calls onRolled and returns the sum.
    int roll(int count);
    // roll() as the rules library takes it.
    RollDiceFn roller();
    // Sets the generator's state and rolls from the generator again.
    void seed(std::uint32_t state);
    // As a new session's dice: seeded with `state`, no face counted.
    void restart(std::uint32_t state);
    // Rolls the faces `source` gives until the next seed().
    void setFaceSource(FaceSource source) { source_ = std::move(source); }
    // Every face rolled since start-up (index 0: ones).
    const FaceCounts& faceCounts() const { return counts_; }

    // After every roll(), once its faces are counted.
    std::function<void()> onRolled;

private:
    DiceGenerator generator_;
    FaceSource source_;
    FaceCounts counts_{};
};

} // namespace talvex::tabs
