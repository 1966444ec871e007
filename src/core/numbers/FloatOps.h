// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Extended.h"

#include <cstdint>

namespace talvex {

// Arithmetic that reports its faults the way the rules name them, instead of
// producing infinities or NaNs: each Checked... function throws ActionError
// with the fault's message (Extended's own operations never throw, and give
// the infinity or NaN). Underflow and inexact results pass silently.

// Rounds to single precision (nearest, ties to even); too large: overflow.
float CheckedToSingle(Extended value);

// a / b in extended precision: b == 0 is division by zero (0 / 0 an invalid
// operation), an infinite quotient an overflow.
Extended CheckedDivide(Extended a, Extended b);

// Nearest integer, ties to even, as a signed 64-bit number; outside its range
// (or NaN) an invalid operation.
std::int64_t CheckedRoundToInt64(Extended value);

// 0.00001 in extended precision (its nearest number there), added before a
// division so that exact halves move off the tie and round away from zero.
inline constexpr Extended kTieBreakOffset = Extended::fromBits(false, 0x3fee, 0xa7c5ac471b478423);

} // namespace talvex
