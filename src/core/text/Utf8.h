// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// UTF-8 as RFC 3629 has it, for texts that come from outside the program (a
// phrase, a record another player sent): strict, so that one text has one
// reading everywhere.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

struct Utf8Char {
    char32_t code;
    std::size_t length; // in bytes, 1 to 4
};

// The character `text` starts with; nullopt for an empty text or one that
// starts with no valid UTF-8: a stray or missing continuation byte, an
// overlong form, a surrogate, a code beyond U+10FFFF.
std::optional<Utf8Char> FirstUtf8Char(std::string_view text);

// How many bytes at the start of `text` are valid UTF-8: all of them for a
// valid text, else the offset of the first that is not.
std::size_t ValidUtf8Prefix(std::string_view text);

// A control character: C0 (U+0000 to U+001F), DEL (U+007F) or C1 (U+0080 to
// U+009F).
constexpr bool IsControlCharacter(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Appends `code` in UTF-8; `code` is no surrogate and at most U+10FFFF.
void AppendUtf8(std::string& text, char32_t code);

} // namespace talvex
