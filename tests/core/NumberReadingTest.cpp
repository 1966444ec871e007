// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/NumberReading.h"
#include "core/errors/ActionError.h"
#include "core/numbers/FloatOps.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace talvex;

namespace {

// Checks how typed text becomes 32-bit integers or extended-precision reals, and which faults the
// checked float operations report. errorOf runs a callable and turns an ActionError into its
// message, so a refused text can be compared as a plain string. An empty result means that nothing
// was thrown; an exception of another kind passes through and fails the test in GoogleTest.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ActionError& e) {
        return e.message();
    }
    return "";
}

} // namespace

TEST(ReadInteger, AcceptsSignedDecimalsInRange)
{
    // clang-format off
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+3", 3}, {" 12 ", 12}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    // clang-format on
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadInteger(text), value) << text;
}

TEST(ReadInteger, RejectsWithTheTextAsTyped)
{
    // 2147483648 and -2147483649 lie one step outside the 32-bit range, and the twenty nines would
    // not fit 64 bits either. "%s%n" has to come back literally, never used as a format.
    const char* cases[] = {
        "",    " ",   "-",   "+", "12a", "1.5", "1e3", "0x10", "2147483648", "-2147483649", "99999999999999999999",
        "1 2", "--1", "%s%n"};
    for (const char* text : cases)
        EXPECT_EQ(errorOf([&] { ReadInteger(text); }), std::string("'") + text + "' is not a valid integer value")
            << text;
}

TEST(ReadReal, AcceptsDecimalsWithTheRegionalSeparator)
{
    // 12.5, -0.5 and 2.25 are exact in binary, so plain equality needs no tolerance.
    EXPECT_EQ(ReadReal("12.5"), 12.5);
    EXPECT_EQ(ReadReal("-.5"), -0.5);
    EXPECT_EQ(ReadReal("3."), 3);
    EXPECT_EQ(ReadReal("1e3"), 1000);
    EXPECT_EQ(ReadReal("2,25", ","), 2.25);
    EXPECT_EQ(ReadReal("1e-5000"), 0); // underflow passes silently
}

TEST(ReadReal, ExtendedRangeEdges)
{
    // A value below the normal range keeps its nearest tiny value, not zero.
    EXPECT_GT(ReadReal("1e-4950"), 0);
    // This is -1e-4950 written with its digits behind the point: the sign must survive, and the
    // four places must count towards the exponent.
    EXPECT_LT(ReadReal("-0.0001e-4946"), 0);
    // Here the exponent itself overflows a 64-bit integer, yet the text still has to count as
    // underflow.
    EXPECT_EQ(ReadReal("1e-99999999999999999999"), 0);
    // The largest finite 80-bit value is about 1.19e4932, so 1.1e4932 must be read, correct to the
    // last bit, while 1.2e4932 is refused.
    EXPECT_TRUE(ReadReal("1.1e4932").sameBits(Extended::fromBits(false, 0x7ffe, 0xecb12aed7f5875e1)));
    EXPECT_EQ(errorOf([] { ReadReal("1.2e4932"); }), "'1.2e4932' is not a valid floating point value");
}

TEST(ReadReal, RejectsOtherSpellings)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"", "."}, {".", "."}, {"1.2.3", "."}, {"1,5", "."}, {"1.5", ","}, {"inf", "."}, {"nan", "."},
        {"0x1p3", "."}, {"1e", "."}, {"e5", "."}, {"1e99999", "."}, {"abc", "."},
    };
    // clang-format on
    for (const auto& [text, sep] : cases) {
        // Init-captures make named copies, because a lambda cannot capture structured bindings
        // directly before C++20.
        const auto read = [text = text, sep = sep] { ReadReal(text, sep); };
        EXPECT_EQ(errorOf(read), std::string("'") + text + "' is not a valid floating point value")
            << text << " with " << sep;
    }
}

// The typed text is quoted visibly and at most 100 characters long: a NUL no
// longer cuts the message short.
TEST(ReadingErrors, QuoteTheTypedTextVisiblyAndCutShort)
{
    // The explicit length 4 keeps the bytes after the NUL; without it the string would end at
    // "12".
    const std::string typed = std::string("12\0x", 4);
    EXPECT_EQ(errorOf([&] { ReadInteger(typed); }), "'12<NUL>x' is not a valid integer value");
    EXPECT_EQ(errorOf([&] { ReadReal(typed); }), "'12<NUL>x' is not a valid floating point value");
    const std::string longDigits(32767, '7');
    EXPECT_EQ(errorOf([&] { ReadInteger(longDigits); }),
              "'" + std::string(100, '7') + "\u2026' is not a valid integer value");
}

TEST(FloatOps, FaultsAreReportedByName)
{
    // A nonzero number over zero and zero over zero are distinct faults in IEEE 754, so each needs
    // its own name.
    EXPECT_EQ(errorOf([] { CheckedDivide(1, 0); }), kDivisionByZero);
    EXPECT_EQ(errorOf([] { CheckedDivide(0, 0); }), kInvalidOperation);
    EXPECT_EQ(errorOf([] { CheckedToSingle(1e39); }), kFloatOverflow);
    EXPECT_EQ(errorOf([] { CheckedRoundToInt64(1e19); }), kInvalidOperation);
    // -2^63 is exactly the lowest 64-bit integer, so it is still in range and no error may come.
    EXPECT_EQ(errorOf([] { CheckedRoundToInt64(-9223372036854775808.0); }), "");
    EXPECT_EQ(CheckedToSingle(FLT_MAX), FLT_MAX);
}

TEST(FloatOps, RoundingIsToNearestTiesToEven)
{
    // 2.5 lies halfway and goes to the even 2; rounding halves away from zero would give 3.
    EXPECT_EQ(CheckedRoundToInt64(2.5), 2);
    EXPECT_EQ(CheckedRoundToInt64(3.5), 4);
    EXPECT_EQ(CheckedRoundToInt64(-2.5), -2);
    // Just above the halfway point there is no tie, so the even rule must not pull this down to 2.
    EXPECT_EQ(CheckedRoundToInt64(ReadReal("2.500005")), 3);
}
