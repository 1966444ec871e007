// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/RecordReader.h"

#include "core/dice/PhraseSeed.h"
#include "core/errors/QuotedText.h"
#include "core/text/Utf8.h"
#include "tabs/RecordFormat.h"
#include "tabs/RecordValue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace talvex::tabs {
namespace {

// Parses a dice record in one forward pass. ReadRecord makes a Reader for a single call of read,
// which takes the header, the phrase and the separator in that order, then the action, error and
// result lines up to the end. The next method cuts off and counts the lines, and the others turn a
// line into a part of the contents. A fault throws RecordUnreadable with the current line number,
// so a caller gets the complete contents or none.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// clang-format off
constexpr std::pair<std::string_view, RecordVerb> kVerbs[] = {
    {"text", RecordVerb::Text}, {"item", RecordVerb::Item}, {"caption", RecordVerb::Caption},
    {"box", RecordVerb::Box},   {"step", RecordVerb::Step}, {"leave", RecordVerb::Leave},
    {"press", RecordVerb::Press},
};
// clang-format on

std::string CodeName(char32_t code)
{
    // "U+", at most eight hex digits and the final NUL take 11 characters, so 16 are enough. Short
    // codes are padded to four digits: 7 gives "U+0007".
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

// Reads the record a line at a time; every fault names its line.
class Reader {
public:
    // Keeps a view, not a copy: the text must outlive the Reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // Works once per Reader, since it uses up text_ and moves contents_ out.
    RecordContents read()
    {
        if (text_.size() > kRecordMaxBytes)
            throw RecordUnreadable(0, "a dice record has at most " + std::to_string(kRecordMaxBytes / (1024 * 1024))
                                          + " MiB; this text has " + std::to_string(text_.size()) + " bytes");
        // Left in place, the mark would be part of the first line and the header would not match.
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            text_.remove_prefix(kByteOrderMark.size());
        std::string_view line;
        // The first line is read unchecked, so a stray byte in it leads to the message about the
        // header and not to one about characters. An empty text leaves the line empty, and header
        // refuses that as well.
        if (!next(line, false) || line != kRecordHeader)
            header(line);
        if (!next(line))
            fail("the record ends before its phrase");
        readPhrase(line);
        if (!next(line))
            fail("the record ends before its decimal separator");
        readSeparator(line);
        while (next(line))
            readLine(line);
        // A member is not moved out by a plain return, so without std::move the whole record would
        // be copied.
        return std::move(contents_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw RecordUnreadable(number_, why); }

    // The next line that is not blank, without its line end and the spaces
    // and tabs at its end, `checked` for what no line holds; false at the end
    // of the text.
    bool next(std::string_view& line, bool checked = true)
    {
        while (!text_.empty()) {
            const std::size_t end = text_.find('\n');
            line = text_.substr(0, end);
            // A last line without LF has no end to skip, so it uses up all that is left.
            text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
            // Blank lines count too, which keeps the numbers equal to those an editor shows.
            ++number_;
            // The CR has to go first, as it would hide the spaces and tabs before it from the loop
            // below.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
                line.remove_suffix(1);
            // Measured after trimming, so blanks at the end of a line do not count towards the
            // limit.
            if (line.size() > kRecordMaxLineBytes)
                fail("a line of a dice record has at most " + std::to_string(kRecordMaxLineBytes) + " bytes");
            if (checked)
                check(line);
            if (!line.empty())
                return true;
        }
        return false;
    }

    // Valid UTF-8, and no control character outside a value's escapes.
    void check(std::string_view line) const
    {
        // Moves on by whole characters, not bytes, since each step adds the length of the
        // character just decoded.
        for (std::size_t at = 0; at < line.size();) {
            const auto next = FirstUtf8Char(line.substr(at));
            // The position is a byte offset within the line, counted from 1 in the message.
            if (!next)
                fail("not valid UTF-8 (byte " + std::to_string(at + 1) + ")");
            if (next->code == 0)
                fail("a NUL byte");
            if (IsControlCharacter(next->code))
                fail("a control character (" + CodeName(next->code) + "); a value with one is written in quotes");
            at += next->length;
        }
    }

    [[noreturn]] void header(std::string_view line) const
    {
        constexpr std::string_view kFormat = "Talvex Aide dice record, format ";
        // The min keeps substr from throwing when the line is shorter than kFormat; the version is
        // then empty.
        const std::string_view version = line.substr(std::min(line.size(), kFormat.size()));
        // A header that differs only in its number, such as "format 2", gets a message naming that
        // number. One with more than nine digits falls through to the general message below.
        if (line.substr(0, kFormat.size()) == kFormat && !version.empty() && version.size() <= 9
            && version.find_first_not_of("0123456789") == std::string_view::npos)
            fail("a dice record of format " + std::string(version) + ": this version reads format 1 only");
        fail(std::string("no dice record: a dice record starts with \"") + kRecordHeader + "\"");
    }

    // Whether `line` starts with `word` and a space; `rest` is what follows.
    static bool after(std::string_view line, std::string_view word, std::string_view& rest)
    {
        // The length test comes first, so that line[word.size()] is in range. The space is
        // required: "pressed X" does not match "press". On false, `rest` is left as it was.
        if (line.size() <= word.size() || line.substr(0, word.size()) != word || line[word.size()] != ' ')
            return false;
        rest = line.substr(word.size() + 1);
        return true;
    }

    // Gives a fault in a value the line number that RecordValueError does not carry here.
    std::string value(std::string_view written) const
    {
        try {
            return ReadRecordValue(written);
        } catch (const RecordValueError& e) {
            fail(e.what());
        }
    }

    void readPhrase(std::string_view line)
    {
        std::string_view rest;
        if (!after(line, "phrase", rest))
            fail("the second line of a dice record is its phrase: \"phrase ...\"");
        contents_.phrase = value(rest);
        try {
            // The phrase must already be in the form SealingPhrase returns, so the session is
            // seeded from exactly what the record shows. The handler below takes PhraseRefused
            // only, so this failure passes through it.
            if (SealingPhrase(contents_.phrase) != contents_.phrase)
                fail("the phrase has white space at its ends");
        } catch (const PhraseRefused& refused) {
            fail(refused.message());
        }
    }

    void readSeparator(std::string_view line)
    {
        std::string_view rest;
        // Compared as written, without going through value, so a separator in quotes is refused.
        if (!after(line, "separator", rest) || (rest != "." && rest != ","))
            fail("the third line of a dice record is its decimal separator: \"separator .\" or \"separator ,\"");
        contents_.separator = std::string(rest);
    }

    void readLine(std::string_view line)
    {
        std::string_view rest;
        // A bare "!" needs its own test: next has trimmed any space after it, so after finds none
        // and `rest` stays empty. The same goes for "|" below.
        if (after(line, "!", rest) || line == "!") {
            // Errors come before results: once the last action has a result line, a further error
            // line is refused.
            if (contents_.actions.empty() || !contents_.actions.back().results.empty())
                fail("an error line (\"! ...\") follows an action or another error line");
            contents_.actions.back().errors.push_back(value(rest));
        } else if (after(line, "|", rest) || line == "|") {
            if (contents_.actions.empty() || contents_.actions.back().step.verb != RecordVerb::Press)
                fail("a result line (\"| ...\") follows a press, its error lines or another result line");
            contents_.actions.back().results.push_back(value(rest));
        } else {
            // Tested before the line is parsed or stored, so the list never grows past the limit.
            if (contents_.actions.size() == static_cast<std::size_t>(kRecordMaxActions))
                fail("a dice record holds at most " + std::to_string(kRecordMaxActions) + " actions");
            // The line number stays with the action, so that CheckRecord can name it when the
            // replay differs.
            contents_.actions.push_back({number_, readStep(line), {}, {}});
        }
    }

    RecordStep readStep(std::string_view line) const
    {
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        // Points into kVerbs, which outlives the loop, so it remains valid after it.
        const RecordVerb* verb = nullptr;
        for (const auto& [spelled, known] : kVerbs) {
            if (word == spelled)
                verb = &known;
        }
        if (!verb)
            fail("no action " + QuoteTypedText(word)
                 + "; the actions are text, item, caption, box, step, leave and press");
        RecordStep step;
        step.verb = *verb;
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        const bool hasValue = step.verb != RecordVerb::Leave && step.verb != RecordVerb::Press;
        // A value is all that follows the first space after the name, so "text A 1 2" sets "1 2".
        // Without a value the whole rest is the name, and a bare "press" fails in name because
        // that is empty.
        const std::size_t nameEnd = hasValue ? rest.find(' ') : rest.size();
        if (nameEnd == std::string_view::npos)
            fail(std::string(VerbWord(step.verb)) + " takes a control's name and a value");
        if (!hasValue && rest.find(' ') != std::string_view::npos)
            fail(std::string(VerbWord(step.verb)) + " takes a control's name alone");
        step.name = name(rest.substr(0, nameEnd));
        if (!hasValue)
            return step;
        const std::string_view written = rest.substr(nameEnd + 1);
        switch (step.verb) {
        case RecordVerb::Text:
        case RecordVerb::Caption:
            step.text = value(written);
            // Applies to the decoded text, so the quotes and escapes around it do not count.
            if (step.text.size() > kRecordMaxTextBytes)
                fail("a text in a dice record has at most " + std::to_string(kRecordMaxTextBytes) + " bytes");
            break;
        case RecordVerb::Item:
            step.number = whole(written, 0, kRecordMaxPosition, "an item position");
            break;
        case RecordVerb::Step:
            step.number = whole(written, -kRecordMaxDelta, kRecordMaxDelta, "a step");
            break;
        case RecordVerb::Box:
            if (written != "true" && written != "false")
                fail("a box is true or false");
            step.checked = written == "true";
            break;
        // Both have returned above; they are listed so that the switch names every verb.
        case RecordVerb::Leave:
        case RecordVerb::Press:
            break;
        }
        return step;
    }

    std::string name(std::string_view written) const
    {
        if (!IsRecordName(written))
            fail("a control's name is 1 to " + std::to_string(kRecordMaxNameBytes)
                 + " letters, digits and underscores");
        return std::string(written);
    }

    // A whole number from `least` to `most`, in decimal digits with a '-'
    // before a negative one.
    int whole(std::string_view written, int least, int most, const char* what) const
    {
        int number = 0;
        // Reading stops at the first character that is no digit, so "12a" gives 12 with `end`
        // before the "a", and the test below refuses it. A number too large for int sets `error`.
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), number);
        if (written.empty() || written.front() == '+' || error != std::errc() || end != written.data() + written.size()
            || number < least || number > most)
            fail(std::string(what) + " is a whole number from " + std::to_string(least) + " to "
                 + std::to_string(most));
        return number;
    }

    // What is still to be read; next shortens it from the front.
    std::string_view text_;
    // The line last taken by next, 0 before the first one, so an empty text is reported without a
    // line number.
    int number_ = 0;
    RecordContents contents_;
};

} // namespace

RecordUnreadable::RecordUnreadable(int line, const std::string& why)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + why : why), line_(line)
{}

RecordContents ReadRecord(std::string_view text)
{
    return Reader(text).read();
}

} // namespace talvex::tabs
