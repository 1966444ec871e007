// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SpinnerModel.h"

#include <gtest/gtest.h>

#include <string>

namespace talvex::tabs {
namespace {

const SpinnerRow kAtA{.name = "UpDown6", .scriptName = "s", .tab = TabId::Air, .edit = "tAttAtA", .range = {-2, 15}};

// A step starts from the edit's number when it holds one, else from the last
// position; both are brought within the range first, and the step stops at
// its ends instead of wrapping.
TEST(SpinnerModel, StepsWithinTheRangeFromTheTypedNumberOrTheLastPosition)
{
    struct Case {
        const char* start; // the edit's first text
        const char* typed; // the edit's text at the step
        int delta;
        const char* left; // the text the step leaves
    };
    const Case cases[] = {
        {"0", "4", 1, "5"},                     // from what is typed, not the position
        {"7", "x", -1, "6"},                    // nothing readable typed: from the position
        {"7", "", -1, "6"},                     //
        {"15", "15", 1, "15"},                  // the top stays the top
        {"-2", "-2", -1, "-2"},                 // the bottom stays the bottom
        {"0", "99", -1, "14"},                  // typed beyond the top: from the top
        {"0", "-9223372036854775808", 1, "-1"}, // far below the bottom: from the bottom
        {"0", " +3 ", 1, "4"},                  // blanks around, a plus sign
        {"0", "+-3", 1, "1"},                   // no number: from the position
        {"abc", "abc", 1, "-1"},                // started below the range's bottom: at it
        {"40", "x", -2147483647 - 1, "-2"},     // the widest step stops at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " then " + c.typed);
        SpinnerModel spinner(kAtA, c.start);
        EXPECT_EQ(spinner.step(c.typed, c.delta), c.left);
        EXPECT_EQ(std::to_string(spinner.position()), c.left);
    }
}

TEST(SpinnerModel, SpinnersAreFoundByEitherNameWithTheirEdit)
{
    const SpinnerRow* planes = FindSpinner("UpDown1");
    ASSERT_NE(planes, nullptr);
    EXPECT_EQ(FindSpinner("planesSpinner"), planes);
    EXPECT_STREQ(planes->edit, "tQtyPlanes");
    EXPECT_EQ(planes->range.min, 1);
    EXPECT_EQ(planes->range.max, 4);
    EXPECT_EQ(FindSpinner("tQtyPlanes"), nullptr);
    EXPECT_EQ(SpinnerRows().size(), 9U);
}

} // namespace
} // namespace talvex::tabs
