// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/NewPhrase.h"

#include <stdexcept>
#include <string_view>

namespace talvex {
namespace {

constexpr std::string_view kConsonants = "bdfgjklmnprstvz";
constexpr std::string_view kVowels = "aeiou";
static_assert(kConsonants.size() * kVowels.size() == kSyllables);

// A true source gives a number to draw again with a chance of 46 in 2^32; 64
// in a row never happen but by a fault.
constexpr int kMostDraws = 64;

std::uint32_t DrawSyllable(const RandomWords& random)
{
    for (int draw = 0; draw < kMostDraws; ++draw) {
        if (const std::uint32_t number = random(); number < kSyllableDrawLimit)
            return number % kSyllables;
    }
    throw std::runtime_error("the random source gives no usable numbers");
}

} // namespace

std::string NewPhrase(const RandomWords& random)
{
    std::string phrase;
    for (int word = 0; word < 4; ++word) {
        if (word > 0)
            phrase += ' ';
        for (int syllable = 0; syllable < 2; ++syllable) {
            const std::uint32_t n = DrawSyllable(random);
            phrase += kConsonants[n / kVowels.size()];
            phrase += kVowels[n % kVowels.size()];
        }
    }
    return phrase;
}

} // namespace talvex
