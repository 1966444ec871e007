// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// A session with known dice for the tabs' tests, and what the tests read of
// it: the error an action stops with, the errors it carried on after.

#include "core/errors/WholeMessage.h"
#include "tabs/Session.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvex::tabs::testing {

// Thrown by a die rolled past the end of the script.
struct DiceScriptEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message an action's exception carries, as the error box shows it
// before its full stop; empty when it ran through.
template <typename Action>
std::string StopOf(Action&& action)
{
    try {
        action();
    } catch (const WholeMessage& error) {
        return error.message();
    }
    return {};
}

// A session whose dice fall as scripted, with ',' or '.' for decimals.
struct TestSession {
    explicit TestSession(std::string decimalSeparator = ".")
        : session(0, NumberFormat{std::move(decimalSeparator)}, [this](const std::exception_ptr& error) {
              try {
                  std::rethrow_exception(error);
              } catch (const WholeMessage& e) {
                  carriedOn.push_back(e.message());
              }
              if (onCarriedOn)
                  onCarriedOn();
          })
    {}

    // The next dice come up as `faces`, in order; one past them fails the test.
    void script(std::vector<int> faces)
    {
        session.dice.setFaceSource([faces = std::move(faces), next = std::size_t{0}]() mutable {
            if (next >= faces.size()) {
                ADD_FAILURE() << "more dice rolled than scripted";
                throw DiceScriptEnded("more dice rolled than scripted");
            }
            return faces[next++];
        });
    }

    std::int64_t diceRolled() const
    {
        std::int64_t total = 0;
        for (const std::int64_t count : session.dice.faceCounts())
            total += count;
        return total;
    }

    std::vector<std::string> carriedOn; // errors shown while an action went on
    // Runs as each of them is shown: a test looks at what the tab shows then.
    std::function<void()> onCarriedOn;
    Session session;
};

} // namespace talvex::tabs::testing
