// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"
#include "tabs/SessionDice.h"

#include <QObject>

#include <cstdint>

namespace talvex::app {

// The session's dice as the window's controls see them: the same generator
// and face counts (tabs::SessionDice), and a signal after each roll so the
// Stats page and the Chances window can follow.
class DiceService : public QObject {
    Q_OBJECT

public:
    using FaceSource = tabs::SessionDice::FaceSource;

    explicit DiceService(tabs::SessionDice& dice);
    ~DiceService() override;

    // Rolls `count` dice, counts each face, signals the roll and returns the sum.
    int roll(int count) { return dice_.roll(count); }
    RollDiceFn roller() { return dice_.roller(); }
    // Sets the generator's state (start-up seeds it from the clock) and
    // rolls from the generator again.
    void seed(std::uint32_t state) { dice_.seed(state); }
    // Rolls the faces `source` gives until the next seed(): tests' known dice.
    void setFaceSource(FaceSource source) { dice_.setFaceSource(std::move(source)); }
    // Every face rolled since start-up (index 0: ones).
    const FaceCounts& faceCounts() const { return dice_.faceCounts(); }

signals:
    // After every roll, once its faces are counted.
    void rolled();

private:
    tabs::SessionDice& dice_;
};

} // namespace talvex::app
