// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The turn-start rolls with dice from the fuzz data: initiative rerolls tied
// pairs until the sums differ and returns the last pair; weather/flight reads
// a tens die and then a units die.

#include "FuzzCheck.h"
#include "FuzzDice.h"
#include "FuzzInput.h"
#include "core/turn/TurnRolls.h"

#include <cstdint>
#include <string>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

void checkInitiative(FuzzInput& input)
{
    FuzzDice dice(input);
    const Initiative initiative = RollInitiative(dice.fn());
    const auto& calls = dice.calls();
    FUZZ_CHECK(calls.size() >= 2 && calls.size() % 2 == 0, std::to_string(calls.size()) + " rolls");
    for (std::size_t i = 0; i < calls.size(); i += 2) {
        FUZZ_CHECK(calls[i].count == 2 && calls[i + 1].count == 2, "initiative rolls 2d6 per side");
        const bool last = i + 2 == calls.size();
        FUZZ_CHECK((calls[i].sum == calls[i + 1].sum) != last, "only the last pair differs");
    }
    FUZZ_CHECK(initiative.allies == calls[calls.size() - 2].sum && initiative.axis == calls.back().sum,
               "the returned sums are the last pair, Allies first");
    FUZZ_CHECK(initiative.alliesWin() == (initiative.allies > initiative.axis), "the winner has the higher sum");
}

void checkWeatherFlight(FuzzInput& input)
{
    FuzzDice dice(input);
    const int value = RollWeatherFlight(dice.fn());
    const auto& calls = dice.calls();
    FUZZ_CHECK(calls.size() == 2 && calls[0].count == 1 && calls[1].count == 1, "two single dice");
    FUZZ_CHECK(value == 10 * calls[0].sum + calls[1].sum, "tens then units, got " + std::to_string(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.flag())
        checkInitiative(input);
    else
        checkWeatherFlight(input);
    return 0;
}
