// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/text/Utf8.h"

#include "core/errors/InternalError.h"

namespace talvex {

// Decodes, measures and encodes UTF-8 by the strict rules. The prefix scan calls the decoder
// repeatedly, stepping by the length it returns, and stops at the first sequence refused. Decoder
// and encoder reject the same codes, surrogates and those above 0x10FFFF, so whatever is appended
// here can be read back.
std::optional<Utf8Char> FirstUtf8Char(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return Utf8Char{lead, 1};
    // The length the lead byte gives, its bits of the code, and the smallest
    // code of that length (a smaller one is an overlong form).
    std::size_t length = 4;
    // The four-byte case is the default; the branches below replace it or refuse the lead byte.
    char32_t code = lead & 0x07;
    char32_t least = 0x10000;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) != 0xF0) {
        return std::nullopt; // a continuation byte, or 0xF8 and above
    }
    // A character cut off at the end of the text is refused before its missing bytes are read.
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (byte & 0x3F);
    }
    // The bytes C0 80 give code 0, below the least 0x80 for two bytes, and so are refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Utf8Char{code, length};
}

std::size_t ValidUtf8Prefix(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto next = FirstUtf8Char(text.substr(at));
        if (!next)
            break;
        // The length is at least 1, so the loop ends, and `at` stays on a character boundary.
        at += next->length;
    }
    return at;
}

void AppendUtf8(std::string& text, char32_t code)
{
    // Checked before anything is appended, so a refused code leaves the text unchanged.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw InternalError("AppendUtf8: code " + std::to_string(static_cast<unsigned long>(code))
                            + " is no character");
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        // The shift binds tighter than the bitwise or: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29
        // = A9.
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace talvex
