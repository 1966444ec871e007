// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/errors/WholeMessage.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace talvex {

// A call into the rules library outside its domain: a row, column, face or
// list position that no input of the window can produce. It is a fault of the
// caller, never of the player, and is kept apart from ActionError so that the
// window can tell the two apart.
class InternalError : public std::logic_error, public WholeMessage {
public:
    explicit InternalError(const std::string& message) : std::logic_error(message), WholeMessage(message) {}
};

// Throws InternalError "<function>: <name> <value> is outside <first>..<last>".
[[noreturn]] void ThrowOutOfDomain(const char* function, const char* name, std::int64_t value, std::int64_t first,
                                   std::int64_t last);

// The position of `value` in a table whose entries are numbered first..last,
// counted from 0; any other value throws InternalError naming `function`.
constexpr std::size_t CheckedPosition(const char* function, const char* name, std::int64_t value, std::int64_t first,
                                      std::int64_t last)
{
    if (value < first || value > last)
        ThrowOutOfDomain(function, name, value, first, last);
    return static_cast<std::size_t>(value - first);
}

} // namespace talvex
