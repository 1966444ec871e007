// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/NativeExtended.h"

#if TALVEX_HAS_NATIVE_EXTENDED

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace talvex::native {

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::is_iec559);

// In memory (little-endian): the significand in bytes 0-7, then sign and
// exponent in bytes 8-9; the rest is padding.
long double ToNative(Extended value)
{
    long double native = 0;
    const std::uint64_t significand = value.significand();
    const auto signExponent = static_cast<std::uint16_t>((value.negative() ? 0x8000 : 0) | value.exponent());
    std::memcpy(reinterpret_cast<unsigned char*>(&native), &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&native) + 8, &signExponent, 2);
    return native;
}

Extended FromNative(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, reinterpret_cast<const unsigned char*>(&value), 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return Extended::fromBits((signExponent & 0x8000) != 0, signExponent & Extended::kMaxExponent, significand);
}

Extended Add(Extended a, Extended b)
{
    return FromNative(ToNative(a) + ToNative(b));
}

Extended Divide(Extended a, Extended b)
{
    return FromNative(ToNative(a) / ToNative(b));
}

std::partial_ordering Compare(Extended a, Extended b)
{
    return ToNative(a) <=> ToNative(b);
}

float ToSingle(Extended value)
{
    return static_cast<float>(ToNative(value));
}

std::optional<std::int64_t> ToInt64(Extended value)
{
    // 2^63 is exact in extended precision; the range is [-2^63, 2^63).
    constexpr long double kLimit = 9223372036854775808.0L;
    const long double native = ToNative(value);
    if (std::isnan(native))
        return std::nullopt;
    const long double rounded = std::nearbyintl(native); // default mode: nearest, ties to even
    if (rounded >= kLimit || rounded < -kLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

Extended FromDecimal(bool negative, std::string_view digits, std::int64_t exponent10)
{
    // No decimal point, so the process locale cannot change the reading;
    // beyond range strtold gives the infinity, below it the nearest tiny
    // value or zero.
    const std::string text = (negative ? "-" : "") + (digits.empty() ? std::string("0") : std::string(digits)) + "e"
                             + std::to_string(exponent10);
    return FromNative(std::strtold(text.c_str(), nullptr));
}

} // namespace talvex::native

#endif
