// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/BitCast.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// A number in the 80-bit extended format of the x87 unit: sign, 15-bit biased
// exponent and a 64-bit significand whose integer bit is explicit, with
// subnormals, infinities and NaNs. The rules compute some steps in this
// format; `long double` is it only on x86 with GCC, Clang and MinGW, so the
// operations here give its bits on every platform: through `long double`
// where that is the format, through exact integer arithmetic elsewhere (see
// NativeExtended.h and SoftExtended.h). Every operation rounds to nearest,
// ties to even, as the x87 unit does by default.
class Extended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7fff; // infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Extended() = default; // +0

    // Exact conversions: every 64-bit integer, float and double has its value
    // in this format.
    template <std::integral Integer>
    constexpr Extended(Integer value) // NOLINT(google-explicit-constructor): exact
    {
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                                 : static_cast<std::uint64_t>(value);
        *this = fromMagnitude(negative, magnitude);
    }
    constexpr Extended(double value); // NOLINT(google-explicit-constructor): exact
    constexpr Extended(float value) : Extended(static_cast<double>(value)) {} // NOLINT(google-explicit-constructor)

    // The number with these fields; `exponent` has 15 bits. Only the
    // encodings the x87 unit produces are meant: the integer bit set exactly
    // when the exponent is not 0.
    static constexpr Extended fromBits(bool negative, std::uint16_t exponent, std::uint64_t significand)
    {
        Extended x;
        x.signExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent & kMaxExponent));
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended max() { return fromBits(false, kMaxExponent - 1, ~std::uint64_t{0}); }
    static constexpr Extended infinity(bool negative) { return fromBits(negative, kMaxExponent, kIntegerBit); }
    // The NaN an invalid operation produces (the x87 "real indefinite").
    static constexpr Extended defaultNaN() { return fromBits(true, kMaxExponent, kIntegerBit | kIntegerBit >> 1); }

    constexpr bool negative() const { return (signExponent_ & 0x8000) != 0; }
    constexpr std::uint16_t exponent() const { return signExponent_ & kMaxExponent; }
    constexpr std::uint64_t significand() const { return significand_; }

    constexpr bool isNaN() const { return exponent() == kMaxExponent && (significand_ << 1) != 0; }
    constexpr bool isInf() const { return exponent() == kMaxExponent && (significand_ << 1) == 0; }
    constexpr bool isZero() const { return exponent() == 0 && significand_ == 0; }
    // The same encoding, where == says 0 == -0 and NaN != NaN.
    constexpr bool sameBits(Extended other) const
    {
        return signExponent_ == other.signExponent_ && significand_ == other.significand_;
    }

    constexpr Extended operator-() const { return fromBits(!negative(), exponent(), significand_); }
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    // Ordered as numbers: -0 == +0, a NaN is unordered with everything.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    // The nearest float, ties to even; infinite when it rounds beyond range
    // (CheckedToSingle in FloatOps.h throws instead).
    float toSingleOrInfinity() const;
    // The nearest integer, ties to even, when it lies in the signed 64-bit
    // range; nothing for NaN, infinities and anything beyond
    // (CheckedRoundToInt64 in FloatOps.h throws instead).
    std::optional<std::int64_t> toInt64IfInRange() const;

    // The number nearest to (negative ? -1 : 1) * digits * 10^exponent10,
    // ties to even: `digits` are ASCII decimal digits (any number of them,
    // leading zeros allowed, empty for zero). Infinite beyond range, zero or
    // subnormal below it.
    static Extended fromDecimal(bool negative, std::string_view digits, std::int64_t exponent10);

    // Whether the operations above go through `long double` (the build has
    // the x87 format and TALVEX_PORTABLE_EXTENDED is off) or integer
    // arithmetic.
    static bool usesNativeArithmetic();

    // The exact bits, for messages: "-0x3FFF:C000000000000000".
    std::string bitsText() const;

private:
    static constexpr Extended fromMagnitude(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0)
            return fromBits(negative, 0, 0);
        const int shift = std::countl_zero(magnitude);
        return fromBits(negative, static_cast<std::uint16_t>(kBias + 63 - shift), magnitude << shift);
    }

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

constexpr Extended::Extended(double value)
{
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>(bits >> 52 & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
        *this = fromBits(negative, kMaxExponent, kIntegerBit | fraction << 11);
    } else if (exponent == 0) { // zero or subnormal: value = fraction * 2^-1074
        *this = fromMagnitude(negative, fraction);
        if (fraction != 0)
            signExponent_ = static_cast<std::uint16_t>(signExponent_ - 1074);
    } else {
        *this = fromBits(negative, static_cast<std::uint16_t>(exponent - 1023 + kBias), kIntegerBit | fraction << 11);
    }
}

} // namespace talvex
