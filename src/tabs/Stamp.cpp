// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/Stamp.h"

namespace talvex::tabs {

std::uint64_t NextStamp()
{
    // Every action runs on one thread, one at a time.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace talvex::tabs
