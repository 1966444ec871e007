// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/ChanceTally.h"

#include "core/numbers/CheckedInt.h"

#include "core/errors/InternalError.h"

#include <limits>
#include <numeric>

namespace talvex {
namespace {

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    return CheckedMul(a, b, "ChanceTally");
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
    const std::int64_t term = checkedMul(checkedMul(chance.numerator(), times), denominator_ / chance.denominator());
    numerator_ = CheckedAdd(numerator_, term, "ChanceTally");
}

} // namespace talvex
