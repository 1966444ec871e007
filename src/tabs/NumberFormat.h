// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Extended.h"

#include <cstdint>
#include <functional>
#include <string>

namespace talvex::tabs {

// How the player's numbers are read and written: whole numbers as the rules
// read them, decimals with the decimal separator of the player's regional
// settings, asked for each time (they can change while the program runs).
// An unreadable text throws ActionError with the error box's message.
class NumberFormat {
public:
    using SeparatorSource = std::function<std::string()>;

    // A separator that never changes.
    explicit NumberFormat(std::string separator = ".");
    // The regional settings' separator, as `source` tells it each time.
    explicit NumberFormat(SeparatorSource source) : separator_(std::move(source)) {}

    std::string decimalSeparator() const { return separator_(); }
    Extended readReal(const std::string& text) const;
    std::int32_t readInteger(const std::string& text) const;

private:
    SeparatorSource separator_;
};

} // namespace talvex::tabs
