// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/PhraseSeed.h"

#include "core/dice/Sha256.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"

#include <cstdio>

namespace talvex {
namespace {

std::string CodeName(char32_t code)
{
    // Holds any 32-bit code: "U+", at most eight digits and the NUL take 11 characters.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

} // namespace

std::string SealingPhrase(std::string_view phrase)
{
    // Trimming comes before the checks, so a phrase of spaces alone is refused as empty and the
    // length limit counts only the bytes that get hashed.
    phrase = TrimAsciiSpace(phrase);
    if (phrase.empty())
        throw PhraseRefused("The phrase is empty");
    if (phrase.size() > kPhraseMaxBytes) {
        throw PhraseRefused("The phrase is " + std::to_string(phrase.size()) + " bytes long; a phrase has at most "
                            + std::to_string(kPhraseMaxBytes));
    }
    // Steps by whole characters, not bytes: "ß" is C3 9F and must be judged as U+00DF, because its
    // second byte alone would look like the control character U+009F.
    for (std::size_t at = 0; at < phrase.size();) {
        const auto next = FirstUtf8Char(phrase.substr(at));
        if (!next)
            throw PhraseRefused("The phrase is not valid UTF-8 text");
        if (IsControlCharacter(next->code))
            throw PhraseRefused("The phrase holds a control character (" + CodeName(next->code) + ")");
        at += next->length;
    }
    return std::string(phrase);
}

std::uint32_t SeedFromPhrase(std::string_view phrase)
{
    const Sha256Digest digest = Sha256(SealingPhrase(phrase));
    // Each byte is widened before its shift, since a byte of 0x80 or more, promoted only to int,
    // would overflow when shifted by 24.
    return static_cast<std::uint32_t>(digest[0]) << 24 | static_cast<std::uint32_t>(digest[1]) << 16
           | static_cast<std::uint32_t>(digest[2]) << 8 | static_cast<std::uint32_t>(digest[3]);
}

} // namespace talvex
