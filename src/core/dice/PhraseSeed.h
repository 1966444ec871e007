// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Dice sealed by a phrase. The opponent makes up a phrase and sends it; the
// player starts a session sealed by it, whose generator starts from the
// phrase's seed instead of the clock. Every result of the session then follows
// from the phrase and the player's actions, so the opponent can check them.
//
// The seed of a phrase, for anyone re-implementing it:
//  1. Remove from both ends of the phrase every space (U+0020), tab (U+0009),
//     line feed (U+000A), vertical tab (U+000B), form feed (U+000C) and
//     carriage return (U+000D). Change nothing else: letters keep their case,
//     inner spaces stay as they are, and the text is not normalised ("ä" as
//     one character and as "a" with a combining diaeresis are two phrases).
//  2. Refuse the phrase if what is left is empty, longer than 200 bytes, not
//     valid UTF-8, or holds a control character (U+0000 to U+001F, U+007F,
//     U+0080 to U+009F).
//  3. Take SHA-256 (FIPS 180-4) of its UTF-8 bytes. The seed is the first
//     four bytes of the digest read as a big-endian unsigned 32-bit number:
//       printf %s 'amber fox 42' | sha256sum | cut -c1-8      (in hexadecimal)
//       int.from_bytes(hashlib.sha256(p.strip(' \t\n\r\f\v').encode()).digest()[:4], 'big')
//  4. The seed is the state of the generator (DiceGenerator in Dice.h): each
//     die sets state = (state * 134775813 + 1) mod 2^32 and shows
//     1 + (state * 6) / 2^32, rounded down. The first dice of a session
//     sealed by "amber fox 42" are 6 5 5 5 2 2 2 1.
//
//   phrase                  seed (hex)  seed (decimal)
//   "amber fox 42"          3bf37e46    1005813318
//   "  amber fox 42\n"      3bf37e46    1005813318  (the same phrase)
//   "Amber fox 42"          3ab3380a     984823818
//   "große Kälte 7"         d89619a4    3633715620  (UTF-8, "ß" and "ä" precomposed)
//   "tavo rine muka sepi"   1ff90e44     536415812

#include "core/errors/WholeMessage.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvex {

// The longest phrase, in bytes of UTF-8 once trimmed.
inline constexpr std::size_t kPhraseMaxBytes = 200;

// A phrase that cannot seal a session; the message says why, to the player.
class PhraseRefused : public std::invalid_argument, public WholeMessage {
public:
    explicit PhraseRefused(const std::string& message) : std::invalid_argument(message), WholeMessage(message) {}
};

// `phrase` as it seals a session: trimmed as step 1 says. Throws PhraseRefused
// for a phrase step 2 refuses.
std::string SealingPhrase(std::string_view phrase);

// The generator's state for a session sealed by `phrase` (steps 1 to 3).
// Throws PhraseRefused as SealingPhrase does.
std::uint32_t SeedFromPhrase(std::string_view phrase);

} // namespace talvex
