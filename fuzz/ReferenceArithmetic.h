// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The reference the targets check the integer arithmetic of extended
// precision against: the x87 unit. Where `long double` is its format these
// are the operations of NativeExtended.h, each result passed through the
// open record (ReferenceRecord.h: checked against it, or written into it);
// elsewhere (WebAssembly) each result is the value recorded in its place for
// the input being replayed, so the same corpus is checked against the same
// values everywhere.

#include "core/numbers/Extended.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex::fuzz::reference {

Extended Add(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
std::partial_ordering Compare(Extended a, Extended b);
float ToSingle(Extended value);
std::optional<std::int64_t> ToInt64(Extended value);
Extended FromDecimal(bool negative, std::string_view digits, std::int64_t exponent10);
// What strtold reads from `text`, a number in the plain "C" spelling (no
// locale is set in the fuzz programs): infinite beyond range.
Extended ReadDecimalText(const std::string& text);

} // namespace talvex::fuzz::reference
