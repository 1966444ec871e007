// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/errors/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

using namespace talvex;

namespace {

// Checks how typed text is made fit for an error message: control characters become visible names,
// and quoted text is cut after 100 characters. The helper builds long inputs from a piece that may
// be several bytes long, which std::string's fill constructor cannot do.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(QuoteTypedText, ControlCharactersShowAsPicturesAndLongTextsAreCut)
{
    const std::string hundred(100, '7');
    // The limit is tested from both sides: 100 characters stay whole, while the 101st is replaced
    // by the ellipsis.
    const struct {
        const char* name;
        std::string typed;
        std::string quoted;
    } cases[] = {
        {"empty", "", "''"},
        {"NUL inside", std::string("12\0x", 4), "'12<NUL>x'"},
        {"first and last C0, DEL", "\x01 \x1F \x7F", "'<SOH> <US> <DEL>'"},
        {"tab and line break", "1\t2\n3", "'1<HT>2<LF>3'"},
        {"exactly 100 characters", hundred, "'" + hundred + "'"},
        {"101 characters", hundred + "8", "'" + hundred + "\u2026'"},
        // Counted in characters, not bytes, and never cut inside one.
        {"32,767 two-byte characters", repeated("\u00E9", 32767), "'" + repeated("\u00E9", 100) + "\u2026'"},
        {"a four-byte character at the cut", repeated("x", 99) + "\U0001F3B2\U0001F3B2",
         "'" + repeated("x", 99) + "\U0001F3B2\u2026'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteTypedText(c.typed), c.quoted) << c.name;
}

TEST(WithVisibleControls, KeepsEverythingElseAsItIs)
{
    // The length 8 counts bytes: six single ones, the NUL among them, and two for "é".
    EXPECT_EQ(WithVisibleControls(std::string("a\0b\x1B~\x7F\u00E9", 8)), "a<NUL>b<ESC>~<DEL>\u00E9");
}
