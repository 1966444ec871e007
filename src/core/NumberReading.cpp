/*
 * Turns typed text into a 32-bit integer or an extended-precision real, and throws ActionError
 * when the text does not read as one in full. Both readers skip the surrounding blanks, walk the
 * rest by index and reject anything left over. The integer reader adds up the digits itself; the
 * real reader checks the form, copies the number into plain ASCII and leaves the conversion to the
 * C library under a fixed locale. Errors quote the text as it was passed in, not the trimmed part.
 */
#include "NumberReading.h"

#include "ActionError.h"
#include "QuotedText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace talvex {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without surrounding blanks, as [begin, end) indices.
std::pair<std::size_t, std::size_t> trimmed(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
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

// strtold under the "C" locale, whatever the process locale says.
long double strtoldC(const char* s, char** end)
{
    // Created on the first call and kept for the rest of the run, so later calls reuse it.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(s, end, cLocale);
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
    // Catches empty text, blanks alone and a sign with nothing after it.
    if (i == e)
        notInteger(text);
    std::int64_t magnitude = 0;
    for (; i < e; ++i) {
        if (!isDigit(text[i]))
            notInteger(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        // One more than the largest positive value is let through, because -2147483648 needs that
        // magnitude; without the minus sign it is rejected after the loop. Testing at each digit
        // also keeps the 64-bit magnitude from overflowing, however long the text.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            notInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        notInteger(text);
    return static_cast<std::int32_t>(value);
}

long double ReadReal(const std::string& text, const std::string& decimalSeparator)
{
    // An empty separator would match at any position, so a point takes its place.
    const std::string separator = decimalSeparator.empty() ? std::string(".") : decimalSeparator;
    auto [i, e] = trimmed(text);

    // Rewrite into plain ASCII with '.' so the "C" conversion reads it.
    std::string plain;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    std::size_t mantissaDigits = 0;
    bool seenSeparator = false;
    while (i < e) {
        if (isDigit(text[i])) {
            plain += text[i++];
            ++mantissaDigits;
        } else if (!seenSeparator && text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            // The separator may be several bytes long, and all of them are skipped for the one
            // point written: with "," the text "1,5e3" becomes "1.5e3".
            i += separator.size();
            seenSeparator = true;
        } else {
            break;
        }
    }
    // Digits on both sides of the separator count together, so "5." and ".5" are accepted and a
    // separator alone is not.
    if (mantissaDigits == 0)
        notReal(text);
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        std::size_t exponentDigits = 0;
        while (i < e && isDigit(text[i])) {
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            notReal(text);
    }
    if (i != e)
        notReal(text);

    errno = 0;
    char* end = nullptr;
    const long double value = strtoldC(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || std::isinf(value))
        notReal(text); // too large even for extended precision
    return value; // an underflow reads as the nearest tiny value or zero
}

} // namespace talvex
