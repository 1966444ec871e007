// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/dice/Dice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace talvex::testing {

// Thrown by a die rolled past the end of the script: it ends the test at
// once, where returning a made-up face could keep a re-roll loop spinning.
struct DiceScriptEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Dice that come up as scripted, one face per die, and remember every call.
class ScriptedDice {
public:
    explicit ScriptedDice(std::vector<int> faces) : faces_(std::move(faces)) {}

    RollDiceFn fn()
    {
        return [this](int count) {
            calls.push_back(count);
            int sum = 0;
            for (int i = 0; i < count; ++i) {
                if (next_ >= faces_.size()) {
                    const std::string message = "more dice rolled than scripted: all " + std::to_string(faces_.size())
                                                + " are used";
                    ADD_FAILURE() << message;
                    throw DiceScriptEnded(message);
                }
                sum += faces_[next_++];
            }
            return sum;
        };
    }
    std::size_t used() const { return next_; }
    std::vector<int> calls; // the count of each call, in order

private:
    std::vector<int> faces_;
    std::size_t next_ = 0;
};

} // namespace talvex::testing
