#include "QuotedText.h"

namespace talvex {
namespace {

constexpr unsigned char kDelete = 0x7F;

// A byte that continues a UTF-8 sequence rather than starting a character.
bool continuesCharacter(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Appends `byte`, or the Control Picture of a control character: U+2400 + c
// is E2 90 (80 + c) in UTF-8, U+2421 for DEL is E2 90 A1.
void appendVisible(std::string& out, unsigned char byte)
{
    if (byte < 0x20 || byte == kDelete) {
        out += "\xE2\x90";
        out += static_cast<char>(byte == kDelete ? 0xA1 : 0x80 + byte);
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
