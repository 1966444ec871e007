// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The form of a reader's error message, checked without depending on how the
// text inside the quotes is shown (long or unprintable texts may be shortened
// or made visible there).

#include "FuzzCheck.h"

#include <string>
#include <string_view>

namespace talvex::fuzz {

inline constexpr std::string_view kNotInteger = "' is not a valid integer value";
inline constexpr std::string_view kNotReal = "' is not a valid floating point value";

inline void CheckReadingError(std::string_view message, std::string_view ending)
{
    const bool quoted = message.size() > ending.size() && message.front() == '\''
                        && message.substr(message.size() - ending.size()) == ending;
    FUZZ_CHECK(quoted, "message " + Printable(std::string(message)) + " lacks the form '...'" + std::string(ending));
}

} // namespace talvex::fuzz
