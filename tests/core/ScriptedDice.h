#pragma once

#include "Dice.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvex::testing {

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
                    ADD_FAILURE() << "more dice rolled than scripted";
                    return sum;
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
