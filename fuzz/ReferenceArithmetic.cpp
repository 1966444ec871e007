// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "ReferenceArithmetic.h"

#include "FuzzCheck.h"
#include "ReferenceRecord.h"
#include "core/numbers/BitCast.h"
#include "core/numbers/NativeExtended.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace talvex::fuzz::reference {
namespace {

// Each kind of result as one word of a record, and back: the exact bits of
// numbers, so that a record holds what the x87 unit gave to the bit.

std::string Word(Extended value)
{
    return value.bitsText(); // "-0x3FFF:C000000000000000"
}

std::string Word(float value)
{
    char word[16];
    std::snprintf(word, sizeof word, "0x%08X", static_cast<unsigned>(BitCast<std::uint32_t>(value)));
    return word;
}

std::string Word(std::partial_ordering order)
{
    if (order < 0)
        return "less";
    if (order > 0)
        return "greater";
    return order == 0 ? "equal" : "unordered";
}

std::string Word(std::optional<std::int64_t> value)
{
    return value ? std::to_string(*value) : "none";
}

// The digits of word[from, to) in `base`, when they are all there is.
template <typename Unsigned>
std::optional<Unsigned> Digits(const std::string& word, std::size_t from, std::size_t to, int base)
{
    Unsigned value = 0;
    const char* end = word.data() + to;
    const auto [stop, error] = std::from_chars(word.data() + from, end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

[[noreturn]] void NotA(const char* kind, const std::string& word)
{
    Fail(__FILE__, __LINE__, "recorded value", "'" + word + "' is not " + kind);
}

template <typename Value>
Value FromWord(const std::string& word);

template <>
Extended FromWord<Extended>(const std::string& word)
{
    if (word.size() == 24 && (word[0] == '+' || word[0] == '-') && word.compare(1, 2, "0x") == 0 && word[7] == ':') {
        const auto exponent = Digits<std::uint16_t>(word, 3, 7, 16);
        const auto significand = Digits<std::uint64_t>(word, 8, 24, 16);
        if (exponent && significand && *exponent <= Extended::kMaxExponent)
            return Extended::fromBits(word[0] == '-', *exponent, *significand);
    }
    NotA("an extended number", word);
}

template <>
float FromWord<float>(const std::string& word)
{
    if (word.size() == 10 && word.compare(0, 2, "0x") == 0) {
        if (const auto bits = Digits<std::uint32_t>(word, 2, 10, 16))
            return BitCast<float>(*bits);
    }
    NotA("a single", word);
}

template <>
std::partial_ordering FromWord<std::partial_ordering>(const std::string& word)
{
    if (word == "less")
        return std::partial_ordering::less;
    if (word == "equal")
        return std::partial_ordering::equivalent;
    if (word == "greater")
        return std::partial_ordering::greater;
    if (word == "unordered")
        return std::partial_ordering::unordered;
    NotA("an ordering", word);
}

template <>
std::optional<std::int64_t> FromWord<std::optional<std::int64_t>>(const std::string& word)
{
    if (word == "none")
        return std::nullopt;
    if (const auto value = Digits<std::int64_t>(word, 0, word.size(), 10))
        return value;
    NotA("a 64-bit integer or none", word);
}

// The value of a recorded word, whose own word must be that word again: the
// words are read back exactly.
template <typename Value>
Value Read(const std::string& word)
{
    const Value value = FromWord<Value>(word);
    FUZZ_CHECK(Word(value) == word, "'" + word + "' reads back as " + Word(value));
    return value;
}

#if TALVEX_HAS_NATIVE_EXTENDED
// Computed by the x87 unit, through the open record; read back as a replay
// elsewhere will read it.
template <typename Value>
Value Referenced(Value computed)
{
    const std::string word = Word(computed);
    PassThroughRecord(word);
    Read<Value>(word);
    return computed;
}
#else
// The value recorded where the x87 unit would compute it.
template <typename Value>
Value Recorded()
{
    return Read<Value>(NextRecorded());
}
#endif

} // namespace

#if TALVEX_HAS_NATIVE_EXTENDED

Extended Add(Extended a, Extended b)
{
    return Referenced(native::Add(a, b));
}

Extended Divide(Extended a, Extended b)
{
    return Referenced(native::Divide(a, b));
}

std::partial_ordering Compare(Extended a, Extended b)
{
    return Referenced(native::Compare(a, b));
}

float ToSingle(Extended value)
{
    return Referenced(native::ToSingle(value));
}

std::optional<std::int64_t> ToInt64(Extended value)
{
    return Referenced(native::ToInt64(value));
}

Extended FromDecimal(bool negative, std::string_view digits, std::int64_t exponent10)
{
    return Referenced(native::FromDecimal(negative, digits, exponent10));
}

Extended ReadDecimalText(const std::string& text)
{
    return Referenced(native::FromNative(std::strtold(text.c_str(), nullptr)));
}

#else // the arguments are those of the recorded run: the values stand for them

Extended Add(Extended, Extended)
{
    return Recorded<Extended>();
}

Extended Divide(Extended, Extended)
{
    return Recorded<Extended>();
}

std::partial_ordering Compare(Extended, Extended)
{
    return Recorded<std::partial_ordering>();
}

float ToSingle(Extended)
{
    return Recorded<float>();
}

std::optional<std::int64_t> ToInt64(Extended)
{
    return Recorded<std::optional<std::int64_t>>();
}

Extended FromDecimal(bool, std::string_view, std::int64_t)
{
    return Recorded<Extended>();
}

Extended ReadDecimalText(const std::string&)
{
    return Recorded<Extended>();
}

#endif

} // namespace talvex::fuzz::reference
