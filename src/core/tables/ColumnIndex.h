// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <span>

namespace talvex {

// The column of every table with columns: how many of the ascending
// `thresholds` are at or below `value`; 0 when the value lies below the first.
// Integers compare as integers and reals as reals, without rounding.
template <typename Threshold, typename Value>
int ColumnIndex(std::span<const Threshold> thresholds, Value value)
{
    int count = 0;
    for (const Threshold threshold : thresholds) {
        if (!(threshold <= value))
            break;
        ++count;
    }
    return count;
}

} // namespace talvex
