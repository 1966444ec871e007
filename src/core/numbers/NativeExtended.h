// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Extended.h"

#include <cfloat>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// Whether `long double` is the x87 extended format (x86 with GCC, Clang and
// MinGW; not MSVC, not ARM): then the operations of Extended may go through
// it, and do unless TALVEX_PORTABLE_EXTENDED forces the integer arithmetic.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define TALVEX_HAS_NATIVE_EXTENDED 1
#else
#define TALVEX_HAS_NATIVE_EXTENDED 0
#endif

#if TALVEX_HAS_NATIVE_EXTENDED
// The operations of Extended through `long double`, in the x87 unit's
// default rounding (nearest, ties to even, 64-bit precision).
namespace talvex::native {

long double ToNative(Extended value);
Extended FromNative(long double value);

Extended Add(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
std::partial_ordering Compare(Extended a, Extended b);
float ToSingle(Extended value);
std::optional<std::int64_t> ToInt64(Extended value);
Extended FromDecimal(bool negative, std::string_view digits, std::int64_t exponent10);

} // namespace talvex::native
#endif
