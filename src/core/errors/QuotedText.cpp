// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/errors/QuotedText.h"

#include <array>

namespace talvex {
namespace {

constexpr unsigned char kDelete = 0x7F;

// The standard abbreviations of the C0 control characters. Spelled in ASCII
// because the Control Pictures block (U+2400) is missing from the usual
// desktop faces (Liberation, DejaVu), where it would show as empty boxes.
constexpr std::array<const char*, 32> kControlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

// A byte that continues a UTF-8 sequence rather than starting a character.
bool continuesCharacter(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Appends `byte`, or the name of a control character in angle brackets.
void appendVisible(std::string& out, unsigned char byte)
{
    if (byte < kControlNames.size() || byte == kDelete) {
        out += '<';
        out += byte == kDelete ? "DEL" : kControlNames[byte];
        out += '>';
    } else {
        out += static_cast<char>(byte);
    }
}

} // namespace

std::string WithVisibleControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        appendVisible(out, static_cast<unsigned char>(c));
    return out;
}

std::string QuoteTypedText(std::string_view text)
{
    std::string out = "'";
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!continuesCharacter(byte) && characters++ == kQuotedTextLimit) {
            out += "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS
            break;
        }
        appendVisible(out, byte);
    }
    return out + "'";
}

} // namespace talvex
