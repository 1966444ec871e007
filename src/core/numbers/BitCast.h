// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// std::bit_cast where the standard library lacks it (older libc++, as in
// Emscripten's): the compilers' builtin, which std::bit_cast itself wraps.
// Constant-evaluated like it.

#include <type_traits>

namespace talvex {

template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From), "a bit cast keeps the size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                  "a bit cast copies bits only");
    return __builtin_bit_cast(To, from);
}

} // namespace talvex
