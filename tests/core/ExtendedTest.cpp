// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The bits of the x87 unit, whichever arithmetic the build uses: the same
// cases pass with TALVEX_PORTABLE_EXTENDED on and off.
#include "core/numbers/Extended.h"
#include "core/numbers/BitCast.h"
#include "core/numbers/FloatOps.h"
#include "core/numbers/NumberReading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace talvex;

namespace {

// Pins 80-bit extended arithmetic to exact bit patterns: conversion from built-in types, decimal
// reading, sums, quotients, narrowing to single and to 64-bit integers, and comparison. Most tests
// walk a table of named cases whose expected values are built from a sign, an exponent biased by
// 0x3fff and a 64-bit significand with an explicit top bit. As an example, exponent 0x403f with
// significand 0x8000000000000000 is 2^64. Results are compared by bits where the pattern matters,
// and with isNaN where only being a NaN does.
Extended bits(bool negative, std::uint16_t exponent, std::uint64_t significand)
{
    return Extended::fromBits(negative, exponent, significand);
}

// Exponent 0 with only the last bit set is 2^-16445, the smallest step of the format; halving it
// must round to zero.
constexpr Extended kMinSubnormal = Extended::fromBits(false, 0, 1);
// The smallest number with its top significand bit set, 2^-16382. One subnormal step below it the
// significand is 0x7fffffffffffffff with exponent 0.
constexpr Extended kMinNormal = Extended::fromBits(false, 1, Extended::kIntegerBit);

::testing::AssertionResult SameBits(Extended actual, Extended expected)
{
    // Operator == would not do: it takes 0.0 and -0.0 as equal, and a NaN as unequal to itself.
    if (actual.sameBits(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.bitsText() << ", expected " << expected.bitsText();
}

std::uint32_t singleBits(float value)
{
    return BitCast<std::uint32_t>(value);
}

} // namespace

TEST(Extended, TheBuildUsesTheArithmeticItAsksFor)
{
#ifdef TALVEX_PORTABLE_EXTENDED
    EXPECT_FALSE(Extended::usesNativeArithmetic());
#else
    // long double has 64 significand bits only where the compiler maps it to the x87 format; where
    // it is a plain double or a quad, the build must fall back to the portable arithmetic.
    EXPECT_EQ(Extended::usesNativeArithmetic(), std::numeric_limits<long double>::digits == 64);
#endif
}

TEST(Extended, ExactConversions)
{
    // A double has 53 significand bits, so the last 11 bits stay zero after widening. Reading the
    // text "0.1" directly gives ...cccd instead.
    EXPECT_TRUE(SameBits(Extended(0.1), bits(false, 0x3ffb, 0xccccccccccccd000))); // double's 0.1
    // The magnitude 2^63 does not fit in int64, so negating the integer before converting it would
    // overflow. Its exponent is 0x3fff + 63 = 0x403e.
    EXPECT_TRUE(SameBits(Extended(std::numeric_limits<std::int64_t>::min()), bits(true, 0x403e, 1ULL << 63)));
    // All 64 significand bits are in use, so this is exact; a double would round it up to 2^64.
    EXPECT_TRUE(SameBits(Extended(std::numeric_limits<std::uint64_t>::max()), bits(false, 0x403e, ~0ULL)));
    EXPECT_TRUE(SameBits(Extended(-0.0), bits(true, 0, 0)));
    // A subnormal double, 2^-1074, is well inside the normal range here, so it must be normalized
    // with its top bit set.
    EXPECT_TRUE(SameBits(Extended(DBL_TRUE_MIN), bits(false, 0x3fff - 1074, 1ULL << 63)));
    EXPECT_TRUE(SameBits(Extended(-std::numeric_limits<float>::infinity()), Extended::infinity(true)));
    EXPECT_TRUE(Extended(std::numeric_limits<double>::quiet_NaN()).isNaN());
}

// The decimal reading rounds once, to nearest with ties to even, from the
// exact value of the text: ties between two neighbours, subnormals, and the
// edges of the range.
TEST(Extended, ReadsTheNearestNumber)
{
    // From 2^64 up, neighbours are 2 apart. So 2^64 + 1 is a tie and goes down to the even
    // significand ...0, while 2^64 + 3 ties between ...1 and ...2 and goes up to ...2. One nonzero
    // digit far to the right breaks the first tie upwards, to ...1. Near zero the step is about
    // 3.645e-4951, so 1e-4950 is 2.74 steps and reads as 3.
    struct Case {
        const char* text;
        Extended read;
    };
    // clang-format off
    const Case cases[] = {
        {"0.00001", kTieBreakOffset},
        {"0.1", bits(false, 0x3ffb, 0xcccccccccccccccd)},
        {"7.999999999999999999", bits(false, 0x4001, 0xfffffffffffffffe)}, // 8 in double
        {"18446744073709551617", bits(false, 0x403f, 0x8000000000000000)}, // 2^64 + 1: a tie, to even below
        {"18446744073709551619", bits(false, 0x403f, 0x8000000000000002)}, // a tie, to even above
        {"18446744073709551617.0000000000000000000001", bits(false, 0x403f, 0x8000000000000001)},
        {"184467440737095516170000000000e-10", bits(false, 0x403f, 0x8000000000000000)},
        {"1.18973149535723176505e4932", Extended::max()},
        {"3.3621031431120935063e-4932", kMinNormal},
        {"3.6451995318824746e-4951", kMinSubnormal},
        {"1e-4950", bits(false, 0, 3)},
        {"-0", bits(true, 0, 0)},
        {"0000.0000e99999999999", bits(false, 0, 0)},
        {"1e-99999999999999999999", bits(false, 0, 0)},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_TRUE(SameBits(ReadReal(c.text), c.read)) << c.text;
    // Long texts keep every digit: this one is just above the tie of the first.
    EXPECT_TRUE(SameBits(ReadReal("18446744073709551617." + std::string(5000, '0') + "1"),
                         bits(false, 0x403f, 0x8000000000000001)));
}

TEST(Extended, SumsAndQuotientsRoundOnce)
{
    // Rounding happens at the unit of the result. Just below 2^63 that unit is 1/2, so adding
    // 0.00001 to 2^63 - 1 changes nothing. Among subnormals the unit is fixed: 3 steps halved are
    // 1.5 and tie to 2, and 1 step halved ties to 0. Overflow and division of a nonzero number by
    // zero give infinity.
    struct Case {
        const char* name;
        Extended result;
        Extended expected;
    };
    const Extended twoTo64 = 18446744073709551616.0;
    // clang-format off
    const Case cases[] = {
        {"3 + offset", Extended(3) + kTieBreakOffset, bits(false, 0x4000, 0xc00029f16b11c6d2)},
        {"(250 + offset) / 100", (Extended(250) + kTieBreakOffset) / Extended(100), bits(false, 0x4000, 0xa000006b5fca6af3)},
        {"(2^63 - 1) + offset", Extended(INT64_MAX) + kTieBreakOffset, bits(false, 0x403d, 0xfffffffffffffffe)},
        {"2^64 + 1, a tie", twoTo64 + Extended(1), bits(false, 0x403f, 0x8000000000000000)},
        {"2^64 + 3, a tie", twoTo64 + Extended(3), bits(false, 0x403f, 0x8000000000000002)},
        {"1 - 1", Extended(1) + Extended(-1), bits(false, 0, 0)},
        {"-0 + -0", Extended(-0.0) + Extended(-0.0), bits(true, 0, 0)},
        {"max + max", Extended::max() + Extended::max(), Extended::infinity(false)},
        {"min normal - min subnormal", kMinNormal + -kMinSubnormal, bits(false, 0, 0x7fffffffffffffff)},
        {"1 / 3", Extended(1) / Extended(3), bits(false, 0x3ffd, 0xaaaaaaaaaaaaaaab)},
        {"-1 / 3", Extended(-1) / Extended(3), bits(true, 0x3ffd, 0xaaaaaaaaaaaaaaab)},
        {"min normal / 4", kMinNormal / Extended(4), bits(false, 0, 0x2000000000000000)},
        {"3 min subnormal / 2, a tie", bits(false, 0, 3) / Extended(2), bits(false, 0, 2)},
        {"min subnormal / 2, a tie", kMinSubnormal / Extended(2), bits(false, 0, 0)},
        {"max / 0.5", Extended::max() / Extended(0.5), Extended::infinity(false)},
        {"1 / 0", Extended(1) / Extended(0), Extended::infinity(false)},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_TRUE(SameBits(c.result, c.expected)) << c.name;
    // Neither 0 / 0 nor the sum of opposite infinities has a value, so both must give NaN; its
    // sign and payload are left open.
    EXPECT_TRUE((Extended(0) / Extended(0)).isNaN());
    EXPECT_TRUE((Extended::infinity(false) + Extended::infinity(true)).isNaN());
}

TEST(Extended, SingleRoundsToNearestEven)
{
    const Extended one = 1;
    // Singles just above 1 are 2^-23 apart, so 1 + 2^-24 lies exactly between two of them and goes
    // to the even one, 1. A further 2^-60 must tip it upwards; going through double would lose
    // that part and round down.
    const Extended halfUlp = std::ldexp(1.0, -24);
    // FLT_MAX is 2^128 - 2^104, so adding 2^103 reaches the halfway point to 2^128 and becomes
    // infinity, while 2^70 less stays at FLT_MAX.
    struct Case {
        const char* name;
        Extended value;
        std::uint32_t single;
    };
    // clang-format off
    const Case cases[] = {
        {"1 + half an ulp, a tie", one + halfUlp, 0x3f800000},
        {"just above the tie", one + halfUlp + Extended(std::ldexp(1.0, -60)), 0x3f800001},
        {"just below the overflow tie", Extended(FLT_MAX) + Extended(std::ldexp(1.0, 103) - std::ldexp(1.0, 70)), 0x7f7fffff},
        {"the overflow tie", Extended(FLT_MAX) + Extended(std::ldexp(1.0, 103)), 0x7f800000},
        {"1.5 smallest subnormals", Extended(std::ldexp(1.5, -149)), 0x00000002},
        {"half the smallest subnormal", Extended(std::ldexp(1.0, -150)), 0x00000000},
        {"above half of it", Extended(std::ldexp(1.0, -150)) + Extended(std::ldexp(1.0, -200)), 0x00000001},
        {"-2.5 smallest subnormals", Extended(std::ldexp(-2.5, -149)), 0x80000002},
        {"extended subnormal", kMinSubnormal, 0x00000000},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(singleBits(c.value.toSingleOrInfinity()), c.single) << c.name;
}

TEST(Extended, Int64RangeIsCheckedAfterRounding)
{
    const Extended twoTo63 = 9223372036854775808.0;
    // The range applies to the rounded integer, not to the value given: 2^63 - 0.5 is below the
    // limit but ties to 2^63, which does not fit. Halves go to the even integer, so 0.5 gives 0,
    // 1.5 gives 2 and -2.5 gives -2. The two texts next to one half would both be 0.5 in double.
    struct Case {
        const char* name;
        Extended value;
        // Empty means that no int64 holds the result, which covers NaN and the infinities too.
        std::optional<std::int64_t> rounded;
    };
    // clang-format off
    const Case cases[] = {
        {"2^63 - 0.5 rounds to 2^63", twoTo63 + Extended(-0.5), std::nullopt},
        {"2^63 - 1", twoTo63 + Extended(-1), INT64_MAX},
        {"-2^63 - 0.5 rounds to -2^63", -twoTo63 + Extended(-0.5), INT64_MIN},
        {"-2^63 - 1", -twoTo63 + Extended(-1), std::nullopt},
        {"0.5", Extended(0.5), 0},
        {"1.5", Extended(1.5), 2},
        {"-2.5", Extended(-2.5), -2},
        {"just below one half", ReadReal("0.4999999999999999999"), 0},
        {"just above one half", ReadReal("0.5000000000000000001"), 1},
        {"smallest subnormal", kMinSubnormal, 0},
        {"infinity", Extended::infinity(false), std::nullopt},
        {"NaN", Extended::defaultNaN(), std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toInt64IfInRange(), c.rounded) << c.name;
}

TEST(Extended, ComparesAsNumbers)
{
    const Extended nan = Extended::defaultNaN();
    EXPECT_TRUE(Extended(0.0) == Extended(-0.0));
    EXPECT_FALSE(nan == nan);
    // Both orders must be false, so <= cannot be written as the negation of >.
    EXPECT_FALSE(nan <= Extended(1) || Extended(1) <= nan);
    EXPECT_LT(kMinSubnormal, kMinNormal);
    // Among negative numbers the larger magnitude is the smaller number, so the bit order is
    // reversed.
    EXPECT_LT(-kMinNormal, -kMinSubnormal);
    EXPECT_LT(Extended(-1), Extended(0.5));
    // The text would read as exactly 8 in double, and the comparison would then fail.
    EXPECT_LT(ReadReal("7.999999999999999999"), 8);
    EXPECT_LT(Extended::max(), Extended::infinity(false));
    EXPECT_GT(-Extended::max(), Extended::infinity(true));
}
