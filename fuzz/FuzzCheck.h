// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The checks of the fuzz targets. A failed check prints where and why and
// aborts, which libFuzzer reports as a crash (saving the input) and the
// replay program as a failed test.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace talvex::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* condition, const std::string& detail)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, detail.c_str());
    std::abort();
}

// A text for a failure message: printable ASCII as is, other bytes as \xNN.
inline std::string Printable(const std::string& text)
{
    std::string shown = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return shown + "\"";
}

} // namespace talvex::fuzz

// FUZZ_CHECK(condition, detail): `detail` is any expression convertible to
// std::string, evaluated only when the check fails.
#define FUZZ_CHECK(condition, detail)                                                  \
    do {                                                                               \
        if (!(condition))                                                              \
            ::talvex::fuzz::Fail(__FILE__, __LINE__, #condition, std::string(detail)); \
    } while (0)
