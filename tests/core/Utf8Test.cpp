// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace talvex;

// The first and last character of each length, and the forms RFC 3629
// forbids next to them.
TEST(Utf8, ReadsStrictly)
{
    struct Case {
        std::string text;
        char32_t code; // 0 with length 0: no character
        std::size_t length;
    };
    const Case cases[] = {
        {"\x7F", 0x7F, 1},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xEE\x80\x80", 0xE000, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"", 0, 0},
        {"\x80", 0, 0},             // a continuation byte alone
        {"\xC2", 0, 0},             // cut short
        {"\xC2/", 0, 0},            // not continued
        {"\xC1\xBF", 0, 0},         // overlong U+007F
        {"\xE0\x9F\xBF", 0, 0},     // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", 0, 0}, // overlong U+FFFF
        {"\xED\xA0\x80", 0, 0},     // surrogate U+D800
        {"\xED\xBF\xBF", 0, 0},     // surrogate U+DFFF
        {"\xF4\x90\x80\x80", 0, 0}, // U+110000
        {"\xF8\x88\x80\x80\x80", 0, 0},
        {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const auto first = FirstUtf8Char(c.text);
        if (c.length == 0) {
            EXPECT_FALSE(first);
            continue;
        }
        ASSERT_TRUE(first);
        EXPECT_EQ(first->code, c.code);
        EXPECT_EQ(first->length, c.length);
        std::string written;
        AppendUtf8(written, c.code);
        EXPECT_EQ(written, c.text);
    }
}

TEST(Utf8, ValidPrefixEndsAtTheFirstFault)
{
    EXPECT_EQ(ValidUtf8Prefix("K\xC3\xA4lte"), 6u);
    EXPECT_EQ(ValidUtf8Prefix("K\xC3\xA4l\xC3te"), 4u);
    EXPECT_EQ(ValidUtf8Prefix("\xC3"), 0u);
}
