// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/SoftExtended.h"
#include "core/numbers/BitCast.h"

#include "core/numbers/BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace talvex::soft {
namespace {

// A binary floating-point format: `precision` significant bits, normal
// numbers from 2^minExponent up to below 2^(maxExponent + 1).
struct Format {
    int precision;
    int minExponent;
    int maxExponent;
};
constexpr Format kExtendedFormat{64, 1 - Extended::kBias, Extended::kBias};
constexpr Format kSingleFormat{24, -126, 127};

// A rounded magnitude: significand * 2^exponent, or beyond the format.
struct Rounded {
    bool infinite = false;
    std::uint64_t significand = 0;
    std::int64_t exponent = 0;
};

// Whether n >= m * 2^shift (shift of either sign).
bool atLeastScaled(const BigUnsigned& n, const BigUnsigned& m, std::int64_t shift)
{
    if (shift >= 0) {
        BigUnsigned scaled = m;
        scaled.shiftLeft(shift);
        return n >= scaled;
    }
    BigUnsigned scaled = n;
    scaled.shiftLeft(-shift);
    return scaled >= m;
}

// The exact value n / m * 2^scale (n, m > 0) rounded once to the format,
// nearest, ties to even, with gradual underflow.
Rounded roundQuotient(const BigUnsigned& n, const BigUnsigned& m, std::int64_t scale, Format format)
{
    // The exponent of the leading bit: floor(log2(n / m)) is top or top - 1.
    std::int64_t top = n.bitLength() - m.bitLength();
    if (!atLeastScaled(n, m, top))
        --top;
    const std::int64_t leading = top + scale;
    if (leading > format.maxExponent)
        return {true, 0, 0};
    if (leading < format.minExponent - format.precision) // below half the smallest subnormal
        return {};

    // The quotient in units of the last place kept: fewer places below the
    // normal range.
    const std::int64_t unit = std::max<std::int64_t>(leading, format.minExponent) - (format.precision - 1);
    BigUnsigned remainder = n;
    BigUnsigned divisor = m;
    if (scale >= unit)
        remainder.shiftLeft(scale - unit);
    else
        divisor.shiftLeft(unit - scale);
    BigUnsigned step = divisor;
    step.shiftLeft(format.precision - 1);
    std::uint64_t significand = 0;
    for (int bit = format.precision - 1; bit >= 0; --bit) {
        if (remainder >= step) {
            remainder.subtract(step);
            significand |= std::uint64_t{1} << bit;
        }
        step.shiftRightByOne();
    }

    // Twice the remainder against the divisor: above half, or exactly half
    // with an odd significand, rounds up.
    remainder.shiftLeft(1);
    const auto half = remainder <=> divisor;
    Rounded rounded{false, significand, unit};
    if (half > 0 || (half == 0 && (significand & 1) != 0)) {
        const std::uint64_t full = format.precision == 64 ? ~std::uint64_t{0}
                                                          : (std::uint64_t{1} << format.precision) - 1;
        if (significand == full) {
            rounded.significand = std::uint64_t{1} << (format.precision - 1);
            ++rounded.exponent;
        } else {
            ++rounded.significand;
        }
    }
    if (rounded.exponent + format.precision - 1 > format.maxExponent)
        return {true, 0, 0};
    return rounded;
}

// A finite non-zero extended number as (-1)^negative * significand * 2^scale.
struct Parts {
    bool negative;
    std::uint64_t significand;
    std::int64_t scale;
};

Parts partsOf(Extended x)
{
    const std::int64_t exponent = x.exponent() == 0 ? 1 : x.exponent();
    return {x.negative(), x.significand(), exponent - Extended::kBias - 63};
}

Extended toExtended(bool negative, const Rounded& r)
{
    if (r.infinite)
        return Extended::infinity(negative);
    if (r.significand == 0)
        return Extended::fromBits(negative, 0, 0);
    if ((r.significand & Extended::kIntegerBit) == 0) // subnormal
        return Extended::fromBits(negative, 0, r.significand);
    return Extended::fromBits(negative, static_cast<std::uint16_t>(r.exponent + 63 + Extended::kBias), r.significand);
}

Extended roundToExtended(bool negative, const BigUnsigned& n, const BigUnsigned& m, std::int64_t scale)
{
    return toExtended(negative, roundQuotient(n, m, scale, kExtendedFormat));
}

Extended quieted(Extended nan)
{
    return Extended::fromBits(nan.negative(), nan.exponent(), nan.significand() | Extended::kIntegerBit >> 1);
}

// As the x87 unit chooses between two NaNs: the larger significand.
Extended propagatedNaN(Extended a, Extended b)
{
    if (!a.isNaN())
        return quieted(b);
    if (!b.isNaN())
        return quieted(a);
    return quieted(a.significand() >= b.significand() ? a : b);
}

} // namespace

Extended Add(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        return propagatedNaN(a, b);
    if (a.isInf() || b.isInf()) {
        if (a.isInf() && b.isInf() && a.negative() != b.negative())
            return Extended::defaultNaN();
        return a.isInf() ? a : b;
    }
    if (a.isZero() && b.isZero())
        return Extended::fromBits(a.negative() && b.negative(), 0, 0);
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;

    const Parts pa = partsOf(a);
    const Parts pb = partsOf(b);
    const std::int64_t scale = std::min(pa.scale, pb.scale);
    BigUnsigned x(pa.significand);
    BigUnsigned y(pb.significand);
    x.shiftLeft(pa.scale - scale);
    y.shiftLeft(pb.scale - scale);
    bool negative = pa.negative;
    if (pa.negative == pb.negative) {
        x.add(y);
    } else if (x == y) {
        return Extended(); // an exact zero sum is +0 when rounding to nearest
    } else if (x > y) {
        x.subtract(y);
    } else {
        y.subtract(x);
        x = y;
        negative = pb.negative;
    }
    return roundToExtended(negative, x, BigUnsigned(1), scale);
}

Extended Divide(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        return propagatedNaN(a, b);
    const bool negative = a.negative() != b.negative();
    if ((a.isInf() && b.isInf()) || (a.isZero() && b.isZero()))
        return Extended::defaultNaN();
    if (a.isInf() || b.isZero())
        return Extended::infinity(negative);
    if (b.isInf() || a.isZero())
        return Extended::fromBits(negative, 0, 0);

    const Parts pa = partsOf(a);
    const Parts pb = partsOf(b);
    return roundToExtended(negative, BigUnsigned(pa.significand), BigUnsigned(pb.significand), pa.scale - pb.scale);
}

std::partial_ordering Compare(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero())
        return std::partial_ordering::equivalent;
    if (a.negative() != b.negative())
        return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the encodings order the magnitudes, exponent first.
    auto magnitude = a.exponent() != b.exponent() ? a.exponent() <=> b.exponent() : a.significand() <=> b.significand();
    if (a.negative())
        magnitude = 0 <=> magnitude;
    return magnitude;
}

float ToSingle(Extended value)
{
    const bool negative = value.negative();
    float single = 0;
    if (value.isNaN()) {
        single = std::numeric_limits<float>::quiet_NaN();
    } else if (value.isInf()) {
        single = std::numeric_limits<float>::infinity();
    } else if (!value.isZero()) {
        const Parts p = partsOf(value);
        const Rounded r = roundQuotient(BigUnsigned(p.significand), BigUnsigned(1), p.scale, kSingleFormat);
        std::uint32_t bits = 0;
        if (r.infinite) {
            bits = 0x7f800000;
        } else if (r.significand >= (std::uint32_t{1} << 23)) {
            const auto biased = static_cast<std::uint32_t>(r.exponent + 23 + 127);
            bits = biased << 23 | (static_cast<std::uint32_t>(r.significand) & 0x7fffff);
        } else {
            bits = static_cast<std::uint32_t>(r.significand); // subnormal or zero
        }
        single = BitCast<float>(bits);
    }
    return negative ? -single : single;
}

std::optional<std::int64_t> ToInt64(Extended value)
{
    if (value.isNaN() || value.isInf())
        return std::nullopt;
    if (value.isZero())
        return 0;
    const Parts p = partsOf(value);
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    if (p.scale >= 0) {
        if (p.scale > 0) // the significand is at least 2^63 in the normal range
            return std::nullopt;
        magnitude = p.significand;
    } else if (p.scale >= -64) {
        const auto shift = static_cast<int>(-p.scale);
        const std::uint64_t whole = shift == 64 ? 0 : p.significand >> shift;
        const std::uint64_t fraction = shift == 64 ? p.significand : p.significand & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        magnitude = whole + (fraction > half || (fraction == half && (whole & 1) != 0) ? 1 : 0);
    } // else below one half: rounds to zero
    if (magnitude > kTwoTo63 || (magnitude == kTwoTo63 && !p.negative))
        return std::nullopt;
    return p.negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
}

Extended FromDecimal(bool negative, std::string_view digits, std::int64_t exponent10)
{
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string_view::npos)
        return Extended::fromBits(negative, 0, 0);
    exponent10 += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);

    // The value lies in [10^(magnitude - 1), 10^magnitude): beyond 10^4933
    // (the largest number is about 1.19e4932) it overflows, below 10^-4952
    // (half the smallest subnormal is about 1.8e-4951) it is zero.
    const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent10;
    if (magnitude > 4934)
        return Extended::infinity(negative);
    if (magnitude < -4952)
        return Extended::fromBits(negative, 0, 0);

    BigUnsigned n;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::string_view chunk = digits.substr(i, 9);
        std::uint32_t factor = 1, value = 0;
        for (const char c : chunk) {
            factor *= 10;
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        }
        n.multiplyAdd(factor, value);
    }
    BigUnsigned m(1);
    if (exponent10 >= 0)
        n.multiplyByPowerOfTen(exponent10);
    else
        m.multiplyByPowerOfTen(-exponent10);
    return roundToExtended(negative, n, m, 0);
}

} // namespace talvex::soft
