// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The one way a typed input of the rules reaches a table: its position among
// the values of its type, checked. A value cast from outside the type (a
// caller's fault) throws InternalError instead of reading past a table.

#include "core/errors/InternalError.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace talvex {

// How many values a game type has, its values numbered from 0; each type
// states it beside its declaration.
template <typename Type>
inline constexpr int kValueCount = 0;

// The position of `value` among its type's values; any other value throws
// InternalError "<function>: <name> <value> is outside 0..<count - 1>".
template <typename Type>
constexpr std::size_t ValuePosition(const char* function, const char* name, Type value)
{
    static_assert(std::is_enum_v<Type> && kValueCount<Type> > 0, "a game type states its count of values");
    return CheckedPosition(function, name, static_cast<std::int64_t>(value), 0, kValueCount<Type> - 1);
}

} // namespace talvex
