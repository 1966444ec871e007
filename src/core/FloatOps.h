// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <cstdint>

namespace talvex {

// Arithmetic that reports its faults the way the rules name them, instead of
// producing infinities or NaNs. Each throws ActionError with the fault's
// message; underflow and inexact results pass silently.

// Rounds to single precision (nearest, ties to even); too large: overflow.
float ToSingle(long double value);

// a / b in extended precision: b == 0 is division by zero (0 / 0 an invalid
// operation), an infinite quotient an overflow.
long double Divide(long double a, long double b);

// Nearest integer, ties to even, as a signed 64-bit number; outside its range
// (or NaN) an invalid operation.
std::int64_t RoundToInt64(long double value);

} // namespace talvex
