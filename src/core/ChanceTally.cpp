// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/ChanceTally.h"

#include "core/InternalError.h"

#include <limits>
#include <numeric>

namespace talvex {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    // Dividing the limit by |b| tests the product before it is formed, since signed overflow would
    // be undefined.
    if (a != 0 && b != 0 && (a > kMax / (b < 0 ? -b : b) || a < -kMax / (b < 0 ? -b : b)))
        throw InternalError("ChanceTally: product beyond 64 bits");
    return a * b;
}

} // namespace

void ChanceTally::add(const Fraction& chance, std::int64_t times)
{
    if (denominator_ % chance.denominator() != 0) {
        // A new denominator: the tally moves to the least common multiple.
        const std::int64_t scale = chance.denominator() / std::gcd(denominator_, chance.denominator());
        numerator_ = checkedMul(numerator_, scale);
        denominator_ = checkedMul(denominator_, scale);
    }
    // The tally's denominator is by now a multiple of the chance's, so this division is exact.
    // Adding 1/6 once to 1/4: the scale 6 / gcd(4, 6) = 3 turns 1/4 into 3/12, the term is 1 * (12
    // / 6) = 2, and the tally ends at 5/12.
    const std::int64_t term = checkedMul(checkedMul(chance.numerator(), times), denominator_ / chance.denominator());
    if ((term > 0 && numerator_ > kMax - term) || (term < 0 && numerator_ < -kMax - term))
        throw InternalError("ChanceTally: sum beyond 64 bits");
    numerator_ += term;
}

} // namespace talvex
