// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Dice scripted by the fuzz data: one byte per die (its value modulo 6, plus
// 1). After the data, the faces run 1, 2, ... 6, 1, ... so that any loop that
// rolls until the dice differ, or until a die names a free plane, still ends;
// a resolver that keeps rolling long after that is a finding.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "core/dice/Dice.h"

#include <vector>

namespace talvex::fuzz {

class FuzzDice {
public:
    // More dice than any resolver needs once the faces cycle.
    static constexpr int kMaxDiceAfterData = 60;

    struct Call {
        int count;
        int sum;
    };

    explicit FuzzDice(FuzzInput& input) : input_(input) {}

    // The dice as the resolvers take them. Every caller rolls one or two dice.
    RollDiceFn fn()
    {
        return [this](int count) { return roll(count); };
    }

    int roll(int count)
    {
        FUZZ_CHECK(count == 1 || count == 2, "a roll of " + std::to_string(count) + " dice");
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            const int face = nextFace();
            faces_.push_back(face);
            sum += face;
        }
        calls_.push_back({count, sum});
        return sum;
    }

    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<int>& faces() const { return faces_; }

private:
    int nextFace()
    {
        if (!input_.empty())
            return input_.byte() % 6 + 1;
        FUZZ_CHECK(afterData_ < kMaxDiceAfterData,
                   "still rolling " + std::to_string(kMaxDiceAfterData) + " dice after the data ran out");
        return afterData_++ % 6 + 1;
    }

    FuzzInput& input_;
    int afterData_ = 0;
    std::vector<Call> calls_;
    std::vector<int> faces_;
};

} // namespace talvex::fuzz
