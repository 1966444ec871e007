// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/FloatOps.h"

#include "core/errors/ActionError.h"

#include <cmath>

namespace talvex {

// Wraps the non-throwing operations of Extended in checks, so that a NaN operand or a finite value
// leaving the target's range ends in an ActionError.
float CheckedToSingle(Extended value)
{
    if (value.isNaN())
        throw ActionError(kInvalidOperation);
    const float single = value.toSingleOrInfinity();
    // An infinity given as input passes through; a finite value that became infinite is the
    // overflow.
    if (std::isinf(single) && !value.isInf())
        throw ActionError(kFloatOverflow);
    return single;
}

Extended CheckedDivide(Extended a, Extended b)
{
    if (a.isNaN() || b.isNaN())
        throw ActionError(kInvalidOperation);
    // Tested before dividing, because 0 / 0 and x / 0 raise different faults.
    if (b.isZero())
        throw ActionError(a.isZero() ? kInvalidOperation : kDivisionByZero);
    const Extended q = a / b;
    if (q.isInf() && !a.isInf())
        throw ActionError(kFloatOverflow);
    return q;
}

std::int64_t CheckedRoundToInt64(Extended value)
{
    const std::optional<std::int64_t> rounded = value.toInt64IfInRange();
    if (!rounded)
        throw ActionError(kInvalidOperation);
    return *rounded;
}

} // namespace talvex
