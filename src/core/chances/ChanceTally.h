// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Fraction.h"

#include <cstdint>

namespace talvex {

// A running sum of chances, kept over one common denominator and reduced only
// when read: the chances of dice share their denominators (powers of 6), so
// each addition is a multiplication and a sum, where a Fraction would reduce
// by a greatest common divisor every time. Overflow throws InternalError.
class ChanceTally {
public:
    // Adds `chance` * `times`.
    void add(const Fraction& chance, std::int64_t times = 1);
    ChanceTally& operator+=(const Fraction& chance)
    {
        add(chance);
        return *this;
    }

    Fraction value() const { return {numerator_, denominator_}; }

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

} // namespace talvex
