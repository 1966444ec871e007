// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <cstdint>

namespace talvex::tabs {

// The order in which results are written, across every tab: each write takes
// the next stamp, so a front end that shows what one action wrote can tell
// it in the order it was written (a screen reader hears it so).
std::uint64_t NextStamp();

} // namespace talvex::tabs
