// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/errors/InternalError.h"

namespace talvex {

void ThrowOutOfDomain(const char* function, const char* name, std::int64_t value, std::int64_t first, std::int64_t last)
{
    throw InternalError(std::string(function) + ": " + name + " " + std::to_string(value) + " is outside "
                        + std::to_string(first) + ".." + std::to_string(last));
}

} // namespace talvex
