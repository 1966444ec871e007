// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/errors/ValuePosition.h"

namespace talvex::tabs {

// The six tabs, in the window's order.
enum class TabId { Turn, Ground, Barrage, Air, Misc, Stats };

inline constexpr int kTabCount = 6;

// The tab at `position` in the window's order; a position outside the six
// throws InternalError.
inline TabId TabAt(int position)
{
    return static_cast<TabId>(CheckedPosition("TabAt", "tab position", position, 0, kTabCount - 1));
}

} // namespace talvex::tabs

template <>
inline constexpr int talvex::kValueCount<talvex::tabs::TabId> = talvex::tabs::kTabCount;
