// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// ReadInteger against a reference reader of the same grammar: blanks (space,
// tab) around an optional sign and ASCII digits, within the signed 32-bit
// range. A text it accepts must also read as the same decimal number.

#include "FuzzCheck.h"
#include "ReadingError.h"
#include "core/errors/ActionError.h"
#include "core/numbers/NumberReading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<std::int32_t> referenceInteger(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    std::string_view body(text);
    body = body.substr(first, text.find_last_not_of(" \t") + 1 - first);

    const bool negative = body.front() == '-';
    if (body.front() == '+' || body.front() == '-')
        body.remove_prefix(1);
    if (body.empty() || !std::all_of(body.begin(), body.end(), isAsciiDigit))
        return std::nullopt;

    // from_chars reads '-' and digits with a range check, but no '+'.
    const std::string spelled = (negative ? "-" : "") + std::string(body);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
    if (error != std::errc{} || end != spelled.data() + spelled.size())
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = referenceInteger(text);

    std::optional<std::int32_t> read;
    try {
        read = ReadInteger(text);
    } catch (const ActionError& e) {
        CheckReadingError(e.what(), kNotInteger);
    }
    FUZZ_CHECK(read.has_value() == expected.has_value(), Printable(text) + (read ? " was accepted" : " was rejected"));
    if (!read)
        return 0;
    FUZZ_CHECK(*read == *expected, Printable(text) + " read as " + std::to_string(*read));

    Extended real;
    try {
        real = ReadReal(text);
    } catch (const ActionError&) {
        FUZZ_CHECK(false, "the whole number " + Printable(text) + " is no decimal number");
    }
    FUZZ_CHECK(real == *read, "the whole number " + Printable(text) + " reads as another decimal number");
    return 0;
}
