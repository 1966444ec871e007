// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/FloatOps.h"

#include "core/ActionError.h"

#include <cfenv>
#include <cmath>

namespace talvex {

float ToSingle(long double value)
{
    if (std::isnan(value))
        throw ActionError(kInvalidOperation);
    const float single = static_cast<float>(value);
    // Only a finite value that became infinite is an overflow; an infinity that came in passes
    // through.
    if (std::isinf(single) && !std::isinf(value))
        throw ActionError(kFloatOverflow);
    return single;
}

long double Divide(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw ActionError(kInvalidOperation);
    // Negative zero compares equal to 0.0L, so it takes this path too.
    if (b == 0.0L)
        throw ActionError(a == 0.0L ? kInvalidOperation : kDivisionByZero);
    const long double q = a / b;
    if (std::isinf(q) && !std::isinf(a))
        throw ActionError(kFloatOverflow);
    return q;
}

std::int64_t RoundToInt64(long double value)
{
    // 2^63 is exact in extended precision; the range is [-2^63, 2^63).
    constexpr long double kLimit = 9223372036854775808.0L;
    if (std::isnan(value))
        throw ActionError(kInvalidOperation);
    const long double rounded = std::nearbyintl(value); // default mode: nearest, ties to even
    // The test follows the rounding because rounding can reach the limit: 2^63 - 0.5 is a tie that
    // goes up to 2^63, which no longer fits. Infinities are caught here as well, before a cast
    // that would be undefined for them.
    if (rounded >= kLimit || rounded < -kLimit)
        throw ActionError(kInvalidOperation);
    return static_cast<std::int64_t>(rounded);
}

} // namespace talvex
