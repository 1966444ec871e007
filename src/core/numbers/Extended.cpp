// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/Extended.h"

#include "core/numbers/NativeExtended.h"
#include "core/numbers/SoftExtended.h"

#include <cstdio>

namespace talvex {
namespace {

// WebAssembly has no x87 format (its long double is a 128-bit software
// type): its builds take the integer arithmetic, and must.
#if defined(__EMSCRIPTEN__) && TALVEX_HAS_NATIVE_EXTENDED
#error "a WebAssembly build must compute extended precision by integer arithmetic"
#endif

#if TALVEX_HAS_NATIVE_EXTENDED && !defined(TALVEX_PORTABLE_EXTENDED)
namespace arithmetic = native;
constexpr bool kNative = true;
#else
namespace arithmetic = soft;
constexpr bool kNative = false;
#endif

} // namespace

Extended operator+(Extended a, Extended b)
{
    return arithmetic::Add(a, b);
}

Extended operator/(Extended a, Extended b)
{
    return arithmetic::Divide(a, b);
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    return arithmetic::Compare(a, b);
}

float Extended::toSingleOrInfinity() const
{
    return arithmetic::ToSingle(*this);
}

std::optional<std::int64_t> Extended::toInt64IfInRange() const
{
    return arithmetic::ToInt64(*this);
}

Extended Extended::fromDecimal(bool negative, std::string_view digits, std::int64_t exponent10)
{
    return arithmetic::FromDecimal(negative, digits, exponent10);
}

bool Extended::usesNativeArithmetic()
{
    return kNative;
}

std::string Extended::bitsText() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%c0x%04X:%016llX", negative() ? '-' : '+', static_cast<unsigned>(exponent()),
                  static_cast<unsigned long long>(significand_));
    return text;
}

} // namespace talvex
