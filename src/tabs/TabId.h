// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

namespace talvex::tabs {

// The six tabs, in the window's order.
enum class TabId { Turn, Ground, Barrage, Air, Misc, Stats };

inline constexpr int kTabCount = 6;

} // namespace talvex::tabs
