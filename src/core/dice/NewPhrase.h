// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// A fresh phrase to seal a session with (PhraseSeed.h), made by the opponent's
// copy of the program: four words of two syllables, each syllable a consonant
// of "bdfgjklmnprstvz" and a vowel of "aeiou" ("tavo rine muka sepi"), easy
// to read aloud or over the telephone. 75 syllables, 8 of them: about 49.8
// bits, too many to try every phrase against a record.

#include <cstdint>
#include <functional>
#include <string>

namespace talvex {

// A source of uniformly random 32-bit numbers. The program passes the
// platform's cryptographic one (QRandomGenerator::system(), the browser's
// crypto.getRandomValues): the phrase is only as unguessable as its source.
using RandomWords = std::function<std::uint32_t()>;

// The number of syllables: each is drawn as one number below this.
inline constexpr std::uint32_t kSyllables = 75;
// The numbers from this up are drawn again, so that every syllable is equally
// likely: 4294967250, the largest multiple of 75 that fits in 32 bits.
inline constexpr std::uint32_t kSyllableDrawLimit = 0xFFFFFFFFu / kSyllables * kSyllables;

// A new phrase from the numbers of `random`. Syllable n (from 0) is consonant
// n / 5 and vowel n % 5 of the lists above, n being the first number drawn
// below kSyllableDrawLimit, modulo 75. A source that gives 64 numbers in a
// row at or above the limit is broken: std::runtime_error.
std::string NewPhrase(const RandomWords& random);

} // namespace talvex
