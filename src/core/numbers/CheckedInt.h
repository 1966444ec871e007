// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// 64-bit integer products and sums that throw InternalError where they would
// overflow, checked by division and comparison (the compilers this builds
// with share no overflow builtin). The lowest 64-bit value is never formed,
// so every magnitude is representable. `where` names the caller in the
// message: "Fraction: product beyond 64 bits".

#include "core/errors/InternalError.h"

#include <cstdint>
#include <limits>
#include <string>

namespace talvex {

inline std::int64_t CheckedMul(std::int64_t a, std::int64_t b, const char* where)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (a == 0 || b == 0)
        return 0;
    const std::int64_t ma = a < 0 ? -a : a;
    const std::int64_t mb = b < 0 ? -b : b;
    if (ma > kMax / mb)
        throw InternalError(std::string(where) + ": product beyond 64 bits");
    return a * b;
}

inline std::int64_t CheckedAdd(std::int64_t a, std::int64_t b, const char* where)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if ((b > 0 && a > kMax - b) || (b < 0 && a < -kMax - b))
        throw InternalError(std::string(where) + ": sum beyond 64 bits");
    return a + b;
}

} // namespace talvex
