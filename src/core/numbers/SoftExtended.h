// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Extended.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// The operations of Extended by exact integer arithmetic: each result is the
// exact one, rounded once to the format, so any platform gets the bits of the
// x87 unit. Where a NaN goes in, the NaN that comes out is one of the inputs
// made quiet (which one may differ from the x87 unit's choice); no result of
// the rules is ever a NaN, it is an invalid operation before that.
namespace talvex::soft {

Extended Add(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
std::partial_ordering Compare(Extended a, Extended b);
float ToSingle(Extended value);
std::optional<std::int64_t> ToInt64(Extended value);
Extended FromDecimal(bool negative, std::string_view digits, std::int64_t exponent10);

} // namespace talvex::soft
