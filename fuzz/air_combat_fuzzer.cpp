// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Air-to-air combat with ratings (any 32-bit whole number, as typed) and dice
// from the fuzz data: the modified roll is exact, its band decides who aborts,
// a hit die of 6 adds the hit, and the texts come from the documented set.

#include "FuzzCheck.h"
#include "FuzzDice.h"
#include "FuzzInput.h"
#include "core/air/AirCombat.h"

#include <array>
#include <cstdint>
#include <string>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

constexpr std::array<AtAAbort, 3> kBands{AtAAbort::Attacker, AtAAbort::Both, AtAAbort::Defender};
// The six results a player can read, by band and then hit.
constexpr std::array<std::array<const char*, 2>, 3> kResultTexts{{
    {"Attacker Abort", "Attacker Hit & Abort"},
    {"Attacker & Defender Abort", "Attacker & Defender Hit & Abort"},
    {"Defender Abort", "Defender Hit & Abort"},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::int32_t attacker = input.int32();
    const std::int32_t defender = input.int32();
    FuzzDice dice(input);

    const AtADice rolled = RollAtADice(dice.fn());
    const auto& calls = dice.calls();
    FUZZ_CHECK(calls.size() == 2 && calls[0].count == 2 && calls[1].count == 1, "2d6, then the hit die");
    FUZZ_CHECK(rolled.roll == calls[0].sum && rolled.hitDie == calls[1].sum, "the dice as rolled");

    const AtAResult result = ResolveAtA(rolled, attacker, defender);
    const long double modified = static_cast<long double>(rolled.roll) + attacker - static_cast<long double>(defender);
    FUZZ_CHECK(static_cast<long double>(result.modifiedRoll) == modified,
               "modified roll " + std::to_string(result.modifiedRoll));
    const int band = modified <= 5 ? 0 : modified <= 8 ? 1 : 2;
    FUZZ_CHECK(result.abort == kBands[static_cast<std::size_t>(band)],
               "the band of " + std::to_string(result.modifiedRoll));
    FUZZ_CHECK(result.hit == (rolled.hitDie == 6), "a hit exactly on a 6");

    const std::string text = AtAResultText(result);
    FUZZ_CHECK(text == kResultTexts[static_cast<std::size_t>(band)][result.hit ? 1 : 0], "result text " + text);
    const std::string diceText = AtADiceText(result);
    FUZZ_CHECK(diceText
                   == "AtA DR: " + std::to_string(result.modifiedRoll) + " / Hit dr: " + std::to_string(rolled.hitDie),
               "dice text " + diceText);
    return 0;
}
