// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/PhraseSeed.h"

#include "core/dice/Dice.h"
#include "core/dice/Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace talvex;

// The examples PhraseSeed.h gives, each also checked with sha256sum:
// printf %s 'amber fox 42' | sha256sum | cut -c1-8
TEST(PhraseSeed, DocumentedExamples)
{
    struct Case {
        std::string phrase;
        const char* hex; // the digest's first four bytes
        std::uint32_t seed;
    };
    const Case cases[] = {
        {"amber fox 42", "3bf37e46", 1005813318u},
        {"  amber fox 42\n", "3bf37e46", 1005813318u},
        {"Amber fox 42", "3ab3380a", 984823818u},
        {"große Kälte 7", "d89619a4", 3633715620u}, // "ß" and "ä" precomposed
        {"tavo rine muka sepi", "1ff90e44", 536415812u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(HexDigest(Sha256(SealingPhrase(c.phrase))).substr(0, 8), c.hex);
        EXPECT_EQ(SeedFromPhrase(c.phrase), c.seed);
    }
    // Not normalised: "ä" as "a" and a combining diaeresis is another phrase.
    EXPECT_NE(SeedFromPhrase("große Ka\xCC\x88lte 7"), 3633715620u);

    DiceGenerator dice(SeedFromPhrase("amber fox 42"));
    std::vector<int> faces;
    for (int i = 0; i < 8; ++i)
        faces.push_back(dice.die());
    EXPECT_EQ(faces, (std::vector<int>{6, 5, 5, 5, 2, 2, 2, 1}));
}

// Only ASCII white space at the ends goes; the rest stays as typed.
TEST(PhraseSeed, TrimsAsciiWhiteSpaceAtTheEndsOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {" \t\r\n\f\vtavo rine\v\f\n\r\t ", "tavo rine"},
        {"a  b", "a  b"},
        {"\u00A0a\u00A0", "\u00A0a\u00A0"}, // no-break spaces are no ASCII white space
        {" " + std::string(kPhraseMaxBytes, 'x') + "\n", std::string(kPhraseMaxBytes, 'x')},
    };
    for (const auto& [typed, phrase] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(SealingPhrase(typed), phrase);
    }
}

TEST(PhraseSeed, RefusesWhatCannotSeal)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "The phrase is empty"},
        {" \r\n\t", "The phrase is empty"},
        {std::string(kPhraseMaxBytes + 1, 'x'), "The phrase is 201 bytes long; a phrase has at most 200"},
        {"caf\xC3", "The phrase is not valid UTF-8 text"},           // cut short
        {"\xC0\xAF/", "The phrase is not valid UTF-8 text"},         // overlong '/'
        {"\xED\xA0\x80/", "The phrase is not valid UTF-8 text"},     // a surrogate
        {"x\xF4\x90\x80\x80", "The phrase is not valid UTF-8 text"}, // beyond U+10FFFF
        {"a\tb", "The phrase holds a control character (U+0009)"},
        {std::string("a\0b", 3), "The phrase holds a control character (U+0000)"},
        {"a\x7F", "The phrase holds a control character (U+007F)"},
        {"a\xC2\x85/", "The phrase holds a control character (U+0085)"}, // C1: NEXT LINE
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed);
        try {
            SeedFromPhrase(typed);
            ADD_FAILURE() << "accepted";
        } catch (const PhraseRefused& refused) {
            EXPECT_EQ(refused.message(), message);
        }
    }
}
