// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/RecordValue.h"

#include <gtest/gtest.h>

#include <string>

namespace talvex::tabs {
namespace {

// A value stands as it is unless a mail program could change it: then it is
// a JSON string. Either way it reads back whole.
TEST(RecordValue, QuotesWhatMailCouldChange)
{
    const std::pair<std::string, std::string> cases[] = {
        {"9", "9"},
        {"say \"hi\"", "say \"hi\""},
        {"gro\xC3\x9F"
         "e K\xC3\xA4lte",
         "gro\xC3\x9F"
         "e K\xC3\xA4lte"},
        {"", "\"\""},
        {" 9", "\" 9\""},
        {"9 ", "\"9 \""},
        {"\"9", "\"\\\"9\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"a\tb\nc\rd\be\ff", "\"a\\tb\\nc\\rd\\be\\ff\""},
        {std::string("nul\0", 4), "\"nul\\u0000\""},
        {"esc\x1B del\x7F", "\"esc\\u001b del\\u007f\""},
        {"next\xC2\x85line", "\"next\\u0085line\""},   // C1
        {"line\xE2\x80\xA8sep", "\"line\\u2028sep\""}, // U+2028
    };
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(written);
        EXPECT_EQ(WriteRecordValue(value), written);
        EXPECT_EQ(ReadRecordValue(written), value);
    }
    EXPECT_THROW(WriteRecordValue("caf\xC3"), RecordValueError);
}

TEST(RecordValue, ReadsAnyJsonStringAndNothingElse)
{
    EXPECT_EQ(ReadRecordValue("\"9\""), "9");
    EXPECT_EQ(ReadRecordValue("\"\\u00e4\\u00C4\\/\\ud83d\\ude00\""), "\xC3\xA4\xC3\x84/\xF0\x9F\x98\x80");
    const char* const refused[] = {
        "\"9",         "\"9\\\"",     "\"9\" ",
        "\"\\q\"",     "\"\\u12\"",   "\"\\u12g4\"",
        "\"\\udc00\"", "\"\\ud800\"", "\"\\ud800\\u0041\"",
        "\"a\tb\"",    "a\\b",        " 9",
        "\"\xFF\"",    "\xC3",
    };
    for (const char* written : refused)
        EXPECT_THROW(ReadRecordValue(written), RecordValueError) << written;
}

} // namespace
} // namespace talvex::tabs
