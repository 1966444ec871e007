// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// ReadReal against a reference reader of the same grammar: blanks (space,
// tab) around an optional sign, digits with at most one decimal separator and
// at least one digit, and an optional exponent (e or E, optional sign,
// digits); the value must be finite in extended precision, and the one
// strtold reads on the x87 unit. The first byte picks the separator, the rest
// is the text.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ReadingError.h"
#include "ReferenceArithmetic.h"
#include "core/errors/ActionError.h"
#include "core/numbers/NumberReading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

// The regional separators tried; an empty one stands for ".".
constexpr std::array<std::string_view, 4> kSeparators{".", ",", "\xd9\xab" /* U+066B Arabic decimal separator */, ""};

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), isAsciiDigit);
}

std::string_view withoutSign(std::string_view s, std::string& sign)
{
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        sign = s.front();
        s.remove_prefix(1);
    }
    return s;
}

// The text in the plain "C" spelling ('.' separator), when it is one.
std::optional<std::string> referenceSpelling(const std::string& text, std::string_view separator)
{
    if (separator.empty())
        separator = ".";
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    std::string_view body(text);
    body = body.substr(first, text.find_last_not_of(" \t") + 1 - first);

    // The exponent, from the first e or E on.
    std::string exponentSign;
    std::string_view exponent;
    const std::size_t e = body.find_first_of("eE");
    if (e != std::string_view::npos) {
        exponent = withoutSign(body.substr(e + 1), exponentSign);
        if (exponent.empty() || !allDigits(exponent))
            return std::nullopt;
        body = body.substr(0, e);
    }

    std::string sign;
    const std::string_view mantissa = withoutSign(body, sign);
    std::string_view whole = mantissa, fraction;
    if (const std::size_t at = mantissa.find(separator); at != std::string_view::npos) {
        whole = mantissa.substr(0, at);
        fraction = mantissa.substr(at + separator.size());
    }
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0)
        return std::nullopt;

    std::string plain = sign + std::string(whole) + "." + std::string(fraction);
    if (e != std::string_view::npos)
        plain += "e" + exponentSign + std::string(exponent);
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string separator(kSeparators[static_cast<std::size_t>(input.pick(kSeparators.size()))]);
    const std::string text = input.rest();

    std::optional<Extended> expected;
    if (const std::optional<std::string> plain = referenceSpelling(text, separator)) {
        const Extended value = reference::ReadDecimalText(*plain);
        if (!value.isInf() && !value.isNaN())
            expected = value;
    }

    std::optional<Extended> read;
    try {
        read = ReadReal(text, separator);
    } catch (const ActionError& e) {
        CheckReadingError(e.what(), kNotReal);
    }
    const std::string what = Printable(text) + " with separator " + Printable(separator);
    FUZZ_CHECK(read.has_value() == expected.has_value(), what + (read ? " was accepted" : " was rejected"));
    if (read) {
        FUZZ_CHECK(read->sameBits(*expected), what + " read as another value");
    }
    return 0;
}
