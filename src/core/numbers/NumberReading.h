// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Extended.h"

#include <cstdint>
#include <string>

namespace talvex {

// Reads the text of a whole-number field: an optional sign and decimal digits
// within the signed 32-bit range; blanks around them are tolerated. Anything
// else throws ActionError "'<text>' is not a valid integer value" with the
// text as typed, quoted by QuoteTypedText.
std::int32_t ReadInteger(const std::string& text);

// Reads the text of a decimal field in extended precision: an optional sign,
// digits with at most one `decimalSeparator` (the user's regional one), and an
// optional exponent (1e3). Throws ActionError "'<text>' is not a valid
// floating point value" otherwise (the text quoted by QuoteTypedText), also
// for a value beyond extended range. The value is the nearest one in extended
// precision (ties to even), subnormals included.
Extended ReadReal(const std::string& text, const std::string& decimalSeparator = ".");

} // namespace talvex
