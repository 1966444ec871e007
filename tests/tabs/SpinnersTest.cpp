// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/Spinners.h"

#include <gtest/gtest.h>

#include <climits>

namespace talvex::tabs {
namespace {

// A step starts from the edit's number when it holds one, else from the last
// position; both are brought within the range first, and the step stops at
// its ends instead of wrapping.
TEST(Spinners, StepsWithinTheRangeFromTheTypedNumberOrTheLastPosition)
{
    struct Case {
        std::optional<long long> typed;
        int position;
        int delta;
        int expected;
    };
    const SpinnerRange range{-2, 15};
    const Case cases[] = {
        {4, 0, 1, 5},             // from what is typed, not the position
        {std::nullopt, 7, -1, 6}, // nothing readable typed: from the position
        {15, 15, 1, 15},          // the top stays the top
        {-2, -2, -1, -2},         // the bottom stays the bottom
        {99, 0, -1, 14},          // typed beyond the top: from the top
        {LLONG_MIN, 0, 1, -1},    // far below the bottom: from the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? std::to_string(*c.typed) : "none");
        EXPECT_EQ(SpinnerStep(c.typed, c.position, c.delta, range), c.expected);
    }
    EXPECT_EQ(SpinnerStart(std::nullopt, range), -2);
    EXPECT_EQ(SpinnerStart(40, range), 15);
}

TEST(Spinners, AreFoundByNameWithTheirEdit)
{
    const Spinner* planes = FindSpinner("UpDown1");
    ASSERT_NE(planes, nullptr);
    EXPECT_STREQ(planes->edit, "tQtyPlanes");
    EXPECT_EQ(planes->range.min, 1);
    EXPECT_EQ(planes->range.max, 4);
    EXPECT_EQ(FindSpinner("tQtyPlanes"), nullptr);
    EXPECT_EQ(Spinners().size(), 9U);
}

} // namespace
} // namespace talvex::tabs
