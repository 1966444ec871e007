// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/Fraction.h"

#include "core/errors/InternalError.h"
#include "core/numbers/CheckedInt.h"

#include <limits>
#include <numeric>

namespace talvex {
namespace {

// Does exact rational arithmetic in 64-bit integers, with the products and sums of the operators
// range-checked. Results pass through the two-argument constructor, which reduces them and makes
// the denominator positive. The other code relies on that form: ordering reads the sign of a
// difference, and the decimal texts come from integer long division, not floating point.
std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    return CheckedMul(a, b, "Fraction");
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    return CheckedAdd(a, b, "Fraction");
}

// value * 10^places / denominator for 0 <= value, rounded half up, by long
// division so that no step exceeds 10 * denominator.
std::int64_t scaledRounded(std::int64_t value, std::int64_t denominator, int places)
{
    std::int64_t whole = value / denominator;
    std::int64_t remainder = value % denominator;
    for (int i = 0; i < places; ++i) {
        // The remainder is below the denominator, so this can throw just for denominators above
        // about a tenth of the 64-bit range.
        const std::int64_t next = checkedMul(remainder, 10);
        whole = checkedAdd(checkedMul(whole, 10), next / denominator);
        remainder = next % denominator;
    }
    // Compares without doubling the remainder, which could overflow. 1/16 to 3 places leaves whole
    // 62 and remainder 8; 8 >= 16 - 8, so it gives 63.
    return remainder >= denominator - remainder ? whole + 1 : whole;
}

std::string withDecimals(std::int64_t scaled, int places)
{
    std::string digits = std::to_string(scaled);
    // Pads so that a digit stands before the point: 5 with 2 places becomes "005", then "0.05".
    if (digits.size() <= static_cast<std::size_t>(places))
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    return digits;
}

} // namespace

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw InternalError("Fraction: denominator 0");
    // The minimum has no positive counterpart, so neither the negations below nor std::gcd could
    // handle it.
    if (numerator == std::numeric_limits<std::int64_t>::min()
        || denominator == std::numeric_limits<std::int64_t>::min())
        throw InternalError("Fraction: value beyond 64 bits");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // At least 1, as the denominator is not 0; a zero numerator gives g = denominator, hence 0/1.
    const std::int64_t g = std::gcd(numerator, denominator);
    numerator_ = numerator / g;
    denominator_ = denominator / g;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    // Uses the least common denominator to keep the products small: 1/6 + 1/4 has g = 2,
    // denominator 3 * 4 = 12 and numerator 2 + 3 = 5.
    const std::int64_t g = std::gcd(a.denominator_, b.denominator_);
    const std::int64_t denominator = checkedMul(a.denominator_ / g, b.denominator_);
    const std::int64_t numerator = checkedAdd(checkedMul(a.numerator_, b.denominator_ / g),
                                              checkedMul(b.numerator_, a.denominator_ / g));
    return {numerator, denominator};
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    return a + Fraction(-b.numerator_, b.denominator_);
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    // Cross-reduced first, so that the products stay as small as the result.
    const std::int64_t g1 = std::gcd(a.numerator_, b.denominator_);
    const std::int64_t g2 = std::gcd(b.numerator_, a.denominator_);
    const std::int64_t d1 = g1 == 0 ? 1 : g1;
    const std::int64_t d2 = g2 == 0 ? 1 : g2;
    // For 2/3 * 3/4, d1 = 2 and d2 = 3, which leaves 1 * 1 over 1 * 2.
    return {checkedMul(a.numerator_ / d1, b.numerator_ / d2), checkedMul(a.denominator_ / d2, b.denominator_ / d1)};
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    if (b.numerator_ == 0)
        throw InternalError("Fraction: division by 0");
    // A negative b puts its sign in the denominator here; the constructor moves it back to the
    // numerator.
    return a * Fraction(b.denominator_, b.numerator_);
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b)
{
    // Ordering can therefore throw InternalError when the difference does not fit, unlike ==,
    // which compares the fields.
    const Fraction difference = a - b;
    return difference.numerator_ <=> 0;
}

std::string Fraction::text() const
{
    return std::to_string(numerator_) + "/" + std::to_string(denominator_);
}

std::string Fraction::percentText() const
{
    if (numerator_ < 0 || numerator_ > denominator_)
        throw InternalError("Fraction: chance " + text() + " is outside 0..1");
    // Scaling by 1000 gives the tenths: 1/6 becomes 167, shown as "16.7".
    return withDecimals(scaledRounded(numerator_, denominator_, 3), 1); // tenths of a percent
}

std::string Fraction::decimalText() const
{
    if (numerator_ < 0)
        throw InternalError("Fraction: " + text() + " is negative");
    return withDecimals(scaledRounded(numerator_, denominator_, 2), 2);
}

} // namespace talvex
