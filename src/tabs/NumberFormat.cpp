// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/NumberFormat.h"

#include "core/numbers/NumberReading.h"

namespace talvex::tabs {

// Wraps a fixed separator in a function, so that both constructors leave the same kind of source;
// reading a real number asks it anew, while whole numbers need none.
NumberFormat::NumberFormat(std::string separator) : separator_([separator = std::move(separator)] { return separator; })
{}

Extended NumberFormat::readReal(const std::string& text) const
{
    return ReadReal(text, decimalSeparator());
}

std::int32_t NumberFormat::readInteger(const std::string& text) const
{
    return ReadInteger(text);
}

} // namespace talvex::tabs
