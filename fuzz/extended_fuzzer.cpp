// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The two ways of computing in extended precision, side by side on the same
// input: `long double` (the x87 unit, ReferenceArithmetic.h) and the integer
// arithmetic other platforms use. Every result must have the same bits:
// decimal texts read (random digits, and the exact decimal of the tie between
// two neighbours, nudged or not), sums, quotients, conversions to float and
// to 64-bit integers, comparisons, and the ground odds and flak steps built
// of them.
// NaNs only have to agree on being NaN: none leaves the rules library.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ReferenceArithmetic.h"
#include "core/numbers/BigUnsigned.h"
#include "core/numbers/BitCast.h"
#include "core/numbers/Extended.h"
#include "core/numbers/FloatOps.h"
#include "core/numbers/SoftExtended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

constexpr std::uint32_t kChunk = 1000000000;

std::string text(Extended x)
{
    return x.bitsText();
}

void checkSame(Extended soft, Extended x87, const std::string& what)
{
    const bool same = soft.sameBits(x87) || (soft.isNaN() && x87.isNaN());
    FUZZ_CHECK(same, what + ": integer arithmetic " + text(soft) + ", x87 unit " + text(x87));
}

void checkSameSingle(float soft, float x87, const std::string& what)
{
    const bool same = BitCast<std::uint32_t>(soft) == BitCast<std::uint32_t>(x87)
                      || (std::isnan(soft) && std::isnan(x87));
    FUZZ_CHECK(same, what + ": single " + std::to_string(BitCast<std::uint32_t>(soft)) + " against "
                         + std::to_string(BitCast<std::uint32_t>(x87)));
}

// Low byte first, read in that order whatever the compiler.
std::uint16_t takeUint16(FuzzInput& input)
{
    const std::uint8_t low = input.byte();
    return static_cast<std::uint16_t>(low | input.byte() << 8);
}

// A number in an encoding the x87 unit produces: anywhere in the format, near
// 1 (where sums with the odds offset fall), or a double.
Extended takeExtended(FuzzInput& input)
{
    switch (input.pick(4)) {
    case 0: {
        const auto exponent = takeUint16(input);
        const std::uint64_t significand = static_cast<std::uint64_t>(input.int64());
        const std::uint16_t e = exponent & Extended::kMaxExponent;
        const std::uint64_t integerBit = e == 0 ? 0 : Extended::kIntegerBit;
        return Extended::fromBits((exponent & 0x8000) != 0, e, (significand & ~Extended::kIntegerBit) | integerBit);
    }
    case 1: {
        const int offset = input.pick(160) - 80;
        const std::uint64_t significand = static_cast<std::uint64_t>(input.int64()) | Extended::kIntegerBit;
        return Extended::fromBits(input.flag(), static_cast<std::uint16_t>(Extended::kBias + offset), significand);
    }
    case 2:
        return input.doubleBits();
    default:
        return Extended(input.int64());
    }
}

// The neighbour toward zero of a finite non-zero number (of the largest one
// for an infinity): its significand less one, or one bit more precision an
// exponent down.
Extended below(Extended x)
{
    if (x.exponent() > 1 && x.significand() == Extended::kIntegerBit)
        return Extended::fromBits(x.negative(), x.exponent() - 1, ~std::uint64_t{0});
    if (x.exponent() == 1 && x.significand() == Extended::kIntegerBit)
        return Extended::fromBits(x.negative(), 0, x.significand() - 1);
    return Extended::fromBits(x.negative(), x.exponent(), x.significand() - 1);
}

// The exact magnitude of x (an infinity as 2^16384) as n * 2^scale.
std::pair<BigUnsigned, std::int64_t> exactly(Extended x)
{
    const std::int64_t exponent = x.exponent() == 0 ? 1 : x.exponent();
    return {BigUnsigned(x.significand()), exponent - Extended::kBias - 63};
}

// The exact decimal of the tie between x and its neighbour toward zero, as
// digits and a power of ten.
std::pair<std::string, std::int64_t> tieBelow(Extended x)
{
    auto [n, scale] = exactly(x);
    auto [m, lowerScale] = exactly(below(x));
    const std::int64_t common = std::min(scale, lowerScale);
    n.shiftLeft(scale - common);
    m.shiftLeft(lowerScale - common);
    n.add(m);
    scale = common - 1; // the tie is (n + m) / 2
    // Multiplied out in base 10^9, where the digits are ready to write.
    std::vector<std::uint32_t> chunks; // least significant first
    while (!n.isZero())
        chunks.push_back(n.divide(kChunk));
    const auto multiply = [&chunks](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& chunk : chunks) {
            const std::uint64_t product = std::uint64_t{chunk} * factor + carry;
            chunk = static_cast<std::uint32_t>(product % kChunk);
            carry = product / kChunk;
        }
        for (; carry != 0; carry /= kChunk)
            chunks.push_back(static_cast<std::uint32_t>(carry % kChunk));
    };
    std::int64_t exponent10 = 0;
    if (scale >= 0) {
        for (std::int64_t k = scale; k > 0; k -= 29)
            multiply(std::uint32_t{1} << std::min<std::int64_t>(k, 29));
    } else { // n * 2^-k = n * 5^k * 10^-k
        for (std::int64_t k = -scale; k > 0; k -= 13) {
            std::uint32_t power = 1;
            for (std::int64_t i = 0; i < std::min<std::int64_t>(k, 13); ++i)
                power *= 5;
            multiply(power);
        }
        exponent10 = scale;
    }
    std::string digits;
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) {
        const std::string part = std::to_string(*chunk);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return {digits, exponent10};
}

void compareReading(bool negative, const std::string& digits, std::int64_t exponent10, const std::string& what)
{
    const std::string shown = what + " " + (digits.size() > 60 ? digits.substr(0, 60) + "..." : digits) + "e"
                              + std::to_string(exponent10);
    checkSame(soft::FromDecimal(negative, digits, exponent10), reference::FromDecimal(negative, digits, exponent10),
              "reading " + shown);
}

void readDigits(FuzzInput& input)
{
    const bool negative = input.flag();
    std::int64_t exponent10 = static_cast<std::int16_t>(takeUint16(input));
    if (input.pick(8) == 0)
        exponent10 *= 1000000;
    std::string digits;
    for (const char c : input.rest())
        digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    compareReading(negative, digits, exponent10, "digits");
}

void readTie(FuzzInput& input)
{
    Extended x = takeExtended(input);
    if (x.isNaN() || x.isZero())
        return;
    auto [digits, exponent10] = tieBelow(x);
    switch (input.pick(3)) {
    case 0: { // the tie itself rounds to the even one of the two
        const Extended lower = below(x);
        const Extended even = (x.significand() & 1) == 0 ? x : lower;
        const Extended read = soft::FromDecimal(x.negative(), digits, exponent10);
        checkSame(read, even, "the tie below " + text(x) + " read as");
        break;
    }
    case 1: // just above the tie: a digit more
        digits += static_cast<char>('1' + input.pick(9));
        --exponent10;
        break;
    default: { // just below it: the last digit one less, then nines
        std::size_t last = digits.find_last_not_of('0');
        if (last == std::string::npos)
            return;
        --digits[last];
        digits += "99999";
        exponent10 -= 5;
        break;
    }
    }
    compareReading(x.negative(), digits, exponent10, "near the tie below " + text(x));
}

void arithmetic(FuzzInput& input)
{
    const Extended a = takeExtended(input);
    const Extended b = input.flag() ? kTieBreakOffset : takeExtended(input);
    const std::string pair = text(a) + ", " + text(b);
    checkSame(soft::Add(a, b), reference::Add(a, b), "sum of " + pair);
    checkSame(soft::Divide(a, b), reference::Divide(a, b), "quotient of " + pair);
    FUZZ_CHECK(soft::Compare(a, b) == reference::Compare(a, b), "comparison of " + pair);
    checkSameSingle(soft::ToSingle(a), reference::ToSingle(a), "single of " + text(a));
    FUZZ_CHECK(soft::ToInt64(a) == reference::ToInt64(a), "64-bit integer of " + text(a));
}

// Ground odds: the quotient of the larger factor plus the offset by the
// smaller, to single precision; flak: a total plus the offset, halved, to a
// 64-bit integer.
void rulesSteps(FuzzInput& input)
{
    float attacker = 0, defender = 0;
    if (input.flag()) {
        attacker = input.floatBits();
        defender = input.floatBits();
    } else {
        attacker = static_cast<float>(input.int32() % 100000) / static_cast<float>(1 + input.pick(16));
        defender = static_cast<float>(input.int32() % 100000) / static_cast<float>(1 + input.pick(16));
    }
    const std::string factors = std::to_string(attacker) + " against " + std::to_string(defender);
    const Extended a = attacker, b = defender;
    const Extended dividend = a >= b ? a : b;
    const Extended divisor = a >= b ? b : a;
    const Extended softQ = soft::Divide(soft::Add(dividend, kTieBreakOffset), divisor);
    const Extended x87Q = reference::Divide(reference::Add(dividend, kTieBreakOffset), divisor);
    checkSame(softQ, x87Q, "odds quotient of " + factors);
    checkSameSingle(soft::ToSingle(softQ), reference::ToSingle(x87Q), "odds ratio of " + factors);
    const float ratio = soft::ToSingle(softQ);
    FUZZ_CHECK(soft::ToInt64(ratio) == reference::ToInt64(ratio), "odds number of " + factors);

    const Extended total = input.int64();
    const Extended half = soft::Divide(soft::Add(total, kTieBreakOffset), 2);
    checkSame(half, reference::Divide(reference::Add(total, kTieBreakOffset), 2), "flak halving of " + text(total));
    FUZZ_CHECK(soft::ToInt64(half) == reference::ToInt64(half), "flak halving of " + text(total));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    switch (input.pick(4)) {
    case 0:
        readDigits(input);
        break;
    case 1:
        readTie(input);
        break;
    case 2:
        arithmetic(input);
        break;
    default:
        rulesSteps(input);
        break;
    }
    return 0;
}
