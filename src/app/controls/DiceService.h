// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/Dice.h"

#include <QObject>

#include <cstdint>
#include <functional>

namespace talvex::app {

// The window's one set of dice, shared by every page: the generator, the
// count of every face rolled since start-up, and a signal after each roll so
// the Stats page can refresh.
class DiceService : public QObject {
    Q_OBJECT

public:
    // Where the faces come from; by default the generator. Tests put a
    // script of known faces here.
    using FaceSource = std::function<int()>;

    // Rolls `count` dice, counts each face, announces the roll and returns
    // the sum.
    int roll(int count);
    // roll() as the rules library takes it.
    RollDiceFn roller();

    // Sets the generator's state (start-up seeds it from the clock) and
    // rolls from the generator again.
    void seed(std::uint32_t state);
    // Rolls the faces `source` gives until the next seed().
    void setFaceSource(FaceSource source) { source_ = std::move(source); }

    // Every face rolled since start-up (index 0: ones).
    const FaceCounts& faceCounts() const { return counts_; }

signals:
    // After every roll(), once its faces are counted.
    void rolled();

private:
    DiceGenerator generator_;
    FaceSource source_;
    FaceCounts counts_{};
};

} // namespace talvex::app
