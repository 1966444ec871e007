// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/NewPhrase.h"

#include "core/dice/PhraseSeed.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <vector>

using namespace talvex;

namespace {

// Gives `numbers` in order; one past them fails the test.
RandomWords Scripted(std::vector<std::uint32_t> numbers, std::size_t* used = nullptr)
{
    return [numbers = std::move(numbers), next = std::size_t{0}, used]() mutable {
        if (next >= numbers.size()) {
            ADD_FAILURE() << "more numbers drawn than scripted";
            return std::uint32_t{0};
        }
        if (used)
            *used = next + 1;
        return numbers[next++];
    };
}

} // namespace

// Syllable n is consonant n / 5 and vowel n % 5; a number counts modulo 75.
TEST(NewPhrase, SyllablesOfKnownNumbers)
{
    EXPECT_EQ(NewPhrase(Scripted({0, 74, 5, 9, 75, 149, 71, 37})), "bazu dadu bazu zemi");
    EXPECT_EQ(NewPhrase(Scripted({60, 68, 52, 41, 39, 25, 56, 47})), "tavo rine muka sepi");
}

// The numbers from 4294967250 up are drawn again: taken modulo 75 they
// would make the first 46 syllables likelier than the rest.
TEST(NewPhrase, DrawsAgainAboveTheLastWholeMultiple)
{
    std::size_t used = 0;
    const std::string phrase = NewPhrase(
        Scripted({kSyllableDrawLimit, 0xFFFFFFFFu, kSyllableDrawLimit - 1, 0, 0, 0, 0, 0, 0, 0xFFFFFFFEu, 1}, &used));
    EXPECT_EQ(phrase, "zuba baba baba babe");
    EXPECT_EQ(used, 11u);

    EXPECT_THROW(NewPhrase([] { return 0xFFFFFFFFu; }), std::runtime_error);
}

// Whatever the numbers, the phrase is one SealingPhrase takes unchanged.
TEST(NewPhrase, AlwaysAValidPhrase)
{
    const std::regex shape("([bdfgjklmnprstvz][aeiou]){2}( ([bdfgjklmnprstvz][aeiou]){2}){3}");
    std::uint32_t state = 12345;
    const RandomWords lcg = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 500; ++i) {
        const std::string phrase = NewPhrase(lcg);
        ASSERT_TRUE(std::regex_match(phrase, shape)) << phrase;
        ASSERT_EQ(SealingPhrase(phrase), phrase);
    }
}
