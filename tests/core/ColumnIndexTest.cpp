// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/tables/ColumnIndex.h"

#include <gtest/gtest.h>

#include <array>

using namespace talvex;

// Checks that ColumnIndex counts how many ascending thresholds a value has reached, from 0 up to
// the list's size.
TEST(ColumnIndex, CountsThresholdsAtOrBelowTheValue)
{
    constexpr std::array<int, 4> t{1, 2, 3, 5};
    EXPECT_EQ(ColumnIndex<int>(t, 0), 0);
    EXPECT_EQ(ColumnIndex<int>(t, 1), 1);
    EXPECT_EQ(ColumnIndex<int>(t, 4), 3);
    EXPECT_EQ(ColumnIndex<int>(t, 1000), 4);
    EXPECT_EQ(ColumnIndex<int>(t, 1.5L), 1); // reals compare without rounding
    EXPECT_EQ(ColumnIndex<int>(t, 4.99L), 3);
    // The low 32 bits of 2^40 are all zero, so narrowing to int would give 0 here.
    EXPECT_EQ(ColumnIndex<int>(t, std::int64_t{1} << 40), 4);
}
