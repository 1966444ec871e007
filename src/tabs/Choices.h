// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The items of a drop-down list: the game value each stands for and its
// caption, in the list's order. Every front end lists them so, and the tabs
// name a picked value by its caption.

#include "core/errors/InternalError.h"

#include <string>

namespace talvex::tabs {

template <typename Value>
struct ListItem {
    Value value;
    const char* caption;
};

// The caption of `value` among `items`; a value they do not hold throws
// InternalError.
template <typename Items, typename Value>
std::string CaptionOf(const Items& items, Value value)
{
    for (const ListItem<Value>& item : items) {
        if (item.value == value)
            return item.caption;
    }
    throw InternalError("no list item stands for value " + std::to_string(static_cast<long long>(value)));
}

} // namespace talvex::tabs
