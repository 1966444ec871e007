// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/RecordValue.h"

#include "core/text/Utf8.h"

#include <cstdio>
#include <optional>

namespace talvex::tabs {
namespace {

// Characters a mail program may take for a line break.
bool BreaksLines(char32_t code)
{
    // These two are the Unicode line and paragraph separators. JSON allows them unescaped inside a
    // string, so the record has to ask for their escape itself.
    return code == 0x2028 || code == 0x2029;
}

// Whether the character needs a JSON escape: then the value needs quotes.
bool Escaped(char32_t code)
{
    return code == '"' || code == '\\' || IsControlCharacter(code) || BreaksLines(code);
}

// `value` must already be valid UTF-8: the loop uses what FirstUtf8Char returns without asking
// whether there is a character. Both callers check the whole text first.
bool NeedsQuotes(std::string_view value)
{
    // The tests run in this order because front() and back() need at least one character. A
    // leading quote must be quoted, or ReadRecordValue would take the text for a JSON string.
    if (value.empty() || value.front() == ' ' || value.back() == ' ' || value.front() == '"')
        return true;
    for (std::size_t at = 0; at < value.size();) {
        const auto next = FirstUtf8Char(value.substr(at));
        // A quote further in does not count: say "hi" stays as it is, since only a first character
        // '"' marks the quoted form.
        if (next->code != '"' && Escaped(next->code))
            return true;
        at += next->length;
    }
    return false;
}

void AppendEscape(std::string& out, char32_t code)
{
    switch (code) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    default:
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
        out += escaped;
    }
}

[[noreturn]] void Refuse(const std::string& why)
{
    throw RecordValueError(why);
}

// The four hexadecimal digits of a \u escape at the start of `digits`.
char32_t HexUnit(std::string_view digits)
{
    if (digits.size() < 4)
        Refuse("a \\u escape needs four hexadecimal digits");
    char32_t unit = 0;
    for (const char c : digits.substr(0, 4)) {
        // Each digit moves the earlier ones up four bits: "00e9" gives 0, 0, 0xe, then 0xe9.
        // Digits of either case are taken.
        unit <<= 4;
        if (c >= '0' && c <= '9')
            unit |= static_cast<char32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            unit |= static_cast<char32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            unit |= static_cast<char32_t>(c - 'A' + 10);
        else
            Refuse("a \\u escape needs four hexadecimal digits");
    }
    return unit;
}

// Decodes a text whose first byte is known to be a quote. Unescaped characters are copied whole,
// escapes are turned into what they stand for, and the first unescaped quote ends the loop.
std::string ReadQuoted(std::string_view written)
{
    std::string value;
    std::size_t at = 1; // after the opening quote
    while (true) {
        if (at >= written.size())
            Refuse("the quoted value has no closing quote");
        const char c = written[at];
        if (c == '"')
            break;
        if (c != '\\') {
            // Checked here character by character, because ReadRecordValue hands a quoted text
            // over before it has validated it.
            const auto next = FirstUtf8Char(written.substr(at));
            if (!next)
                Refuse("the value is not valid UTF-8");
            if (IsControlCharacter(next->code))
                Refuse("a control character in a quoted value is written as an escape");
            value.append(written.substr(at, next->length));
            at += next->length;
            continue;
        }
        // A backslash as the last byte has no escape letter to read after it.
        if (at + 1 >= written.size())
            Refuse("the quoted value has no closing quote");
        const char escape = written[at + 1];
        at += 2;
        // `continue` goes on with the outer loop, the short escape being done. Only 'u' breaks out
        // of the switch, to the code below, with `at` on its first digit.
        switch (escape) {
        case '"':
        case '\\':
        case '/':
            value += escape;
            continue;
        case 'b':
            value += '\b';
            continue;
        case 'f':
            value += '\f';
            continue;
        case 'n':
            value += '\n';
            continue;
        case 'r':
            value += '\r';
            continue;
        case 't':
            value += '\t';
            continue;
        case 'u':
            break;
        default:
            Refuse(std::string("no escape \\") + escape);
        }
        char32_t code = HexUnit(written.substr(at));
        at += 4;
        if (code >= 0xDC00 && code <= 0xDFFF)
            Refuse("a \\u escape of a low surrogate without its high one");
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A character beyond U+FFFF: a high and a low surrogate.
            if (written.substr(at, 2) != "\\u")
                Refuse("a \\u escape of a high surrogate without its low one");
            // The two characters just matched are there, so this substr starts within the text or
            // at its end; HexUnit refuses too few digits.
            const char32_t low = HexUnit(written.substr(at + 2));
            if (low < 0xDC00 || low > 0xDFFF)
                Refuse("a \\u escape of a high surrogate without its low one");
            at += 6;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(value, code);
    }
    // `at` still stands on the closing quote, which must be the last byte.
    if (at + 1 != written.size())
        Refuse("text after the closing quote");
    return value;
}

} // namespace

std::string WriteRecordValue(std::string_view value)
{
    // Must come first: NeedsQuotes and the loop below both rely on valid UTF-8.
    if (ValidUtf8Prefix(value) != value.size())
        Refuse("the value is not valid UTF-8");
    if (!NeedsQuotes(value))
        return std::string(value);
    std::string out = "\"";
    for (std::size_t at = 0; at < value.size();) {
        const auto next = FirstUtf8Char(value.substr(at));
        if (Escaped(next->code))
            AppendEscape(out, next->code);
        else
            out.append(value.substr(at, next->length));
        at += next->length;
    }
    return out + "\"";
}

std::string ReadRecordValue(std::string_view written)
{
    if (!written.empty() && written.front() == '"')
        return ReadQuoted(written);
    if (ValidUtf8Prefix(written) != written.size())
        Refuse("the value is not valid UTF-8");
    // The writer's own test, so a bare text is accepted only if WriteRecordValue would have left
    // it bare.
    if (NeedsQuotes(written))
        Refuse("a value that is empty, starts or ends with a space, or holds a backslash or a control character is "
               "written in quotes");
    return std::string(written);
}

} // namespace talvex::tabs
