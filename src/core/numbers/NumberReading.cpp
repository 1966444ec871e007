// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/NumberReading.h"

#include "core/errors/ActionError.h"
#include "core/errors/QuotedText.h"

#include <algorithm>
#include <limits>

namespace talvex {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text without surrounding blanks, as [begin, end) indices.
std::pair<std::size_t, std::size_t> trimmed(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return {b, e};
}

[[noreturn]] void notInteger(const std::string& text)
{
    throw ActionError(QuoteTypedText(text) + " is not a valid integer value");
}

[[noreturn]] void notReal(const std::string& text)
{
    throw ActionError(QuoteTypedText(text) + " is not a valid floating point value");
}

} // namespace

std::int32_t ReadInteger(const std::string& text)
{
    auto [i, e] = trimmed(text);
    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == e)
        notInteger(text);
    std::int64_t magnitude = 0;
    for (; i < e; ++i) {
        if (!isDigit(text[i]))
            notInteger(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            notInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        notInteger(text);
    return static_cast<std::int32_t>(value);
}

Extended ReadReal(const std::string& text, const std::string& decimalSeparator)
{
    const std::string separator = decimalSeparator.empty() ? std::string(".") : decimalSeparator;
    auto [i, e] = trimmed(text);

    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    std::int64_t exponent10 = 0; // lowered by each digit after the separator
    bool seenSeparator = false;
    while (i < e) {
        if (isDigit(text[i])) {
            digits += text[i++];
            exponent10 -= seenSeparator ? 1 : 0;
        } else if (!seenSeparator && text.compare(i, separator.size(), separator) == 0) {
            i += separator.size();
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        notReal(text);
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Held at a bound far beyond any number of digits a text can have,
        // where every reading is already infinite or zero.
        constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;
        std::int64_t exponent = 0;
        std::size_t exponentDigits = 0;
        for (; i < e && isDigit(text[i]); ++i, ++exponentDigits)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentBound);
        if (exponentDigits == 0)
            notReal(text);
        exponent10 += negativeExponent ? -exponent : exponent;
    }
    if (i != e)
        notReal(text);

    // Correctly rounded, whatever the process locale says: a value too large
    // even for extended precision fails, a tiny one reads as the nearest
    // value or zero.
    const Extended value = Extended::fromDecimal(negative, digits, exponent10);
    if (value.isInf())
        notReal(text);
    return value;
}

} // namespace talvex
