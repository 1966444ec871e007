// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/DiceRecord.h"

#include "core/dice/PhraseSeed.h"
#include "tabs/RecordFormat.h"
#include "tabs/RecordValue.h"

#include <stdexcept>

namespace talvex::tabs {
namespace {

// Writes a sealed session as text: a header, the phrase and the separator, then for each action a
// step line followed by "! " lines for its error boxes and "| " lines for its results. begin() has
// to come first, since an empty text_ is what marks a record not yet begun. add() composes and
// checks all its lines before it touches text_, so a throw leaves the record as it was.
// checkRoom() runs the same step checks ahead of the action.
std::string Value(std::string_view value)
{
    try {
        return WriteRecordValue(value);
    } catch (const RecordValueError& e) {
        throw std::invalid_argument(std::string("a dice record cannot hold this value: ") + e.what());
    }
}

// The name goes into the line as it stands, not through Value, so it has to pass this check first.
void CheckName(const std::string& name)
{
    if (!IsRecordName(name))
        throw std::invalid_argument("a dice record names no control \"" + name + "\"");
}

} // namespace

void DiceRecord::begin(std::string_view phrase, const std::string& separator)
{
    // Whatever can be refused is refused before text_ is assigned, so a bad phrase or separator
    // leaves the earlier record whole.
    const std::string sealing = SealingPhrase(phrase);
    if (separator != "." && separator != ",")
        throw std::invalid_argument("a dice record's decimal separator is \".\" or \",\", not \"" + separator + "\"");
    text_ = std::string(kRecordHeader) + "\nphrase " + Value(sealing) + "\nseparator " + separator + "\n";
    actions_ = 0;
    // Without this, a first text into the same field would cut the new record at an offset that
    // belonged to the old one.
    lastText_.reset();
}

void DiceRecord::add(const RecordStep& step, const ActionOutcome& outcome, std::string_view resultsText)
{
    if (text_.empty())
        throw std::logic_error("DiceRecord::add before begin");
    if (actions_ == kRecordMaxActions)
        throw std::length_error("a dice record holds at most " + std::to_string(kRecordMaxActions) + " actions");
    std::string lines = StepLine(step) + "\n";
    const std::vector<std::string> results = step.verb == RecordVerb::Press ? ResultLines(resultsText)
                                                                            : std::vector<std::string>{};
    for (const std::string& line : ShownLines(ErrorLines(outcome), results)) {
        if (line.size() > kRecordMaxLineBytes)
            throw std::length_error("a line of a dice record has at most " + std::to_string(kRecordMaxLineBytes)
                                    + " bytes");
        lines += line + "\n";
    }
    const bool replaces = step.verb == RecordVerb::Text && lastText_ && lastText_->name == step.name;
    // The offset the new lines are written from. In a record of 100 bytes whose last text line
    // starts at 80, another text into that field keeps 80 bytes and any other step keeps 100. The
    // size check below thus leaves out the bytes about to be replaced.
    const std::size_t kept = replaces ? lastTextAt_ : text_.size();
    if (kept + lines.size() > kRecordMaxBytes)
        throw std::length_error("a dice record has at most " + std::to_string(kRecordMaxBytes) + " bytes");
    text_.resize(kept);
    text_ += lines;
    if (!replaces)
        ++actions_;
    const bool plainText = step.verb == RecordVerb::Text && ErrorLines(outcome).empty();
    // A text that showed an error box is not remembered, so the next text into its field is added
    // after it and the error stays in the record. Storing `kept` as the start lets a whole run of
    // edits replace the same line.
    lastText_ = plainText ? std::optional(step) : std::nullopt;
    lastTextAt_ = kept;
}

void DiceRecord::checkRoom(const RecordStep& step) const
{
    if (text_.empty())
        throw std::logic_error("DiceRecord::checkRoom before begin");
    // Called only for what it throws; the line itself is dropped.
    StepLine(step);
    constexpr std::size_t kMargin = 1024 * 1024; // for the results the action may show
    // What the action will show is not known yet, so a whole margin must be free, even for a step
    // that would replace the last one.
    if (actions_ >= kRecordMaxActions || text_.size() + kMargin > kRecordMaxBytes)
        throw std::length_error("the record is full: seal the dice with a new phrase to go on");
}

std::vector<std::string> ResultLines(std::string_view resultsText)
{
    std::vector<std::string> lines;
    if (resultsText.empty())
        return lines;
    std::size_t from = 0;
    for (std::size_t end; (end = resultsText.find('\n', from)) != std::string_view::npos; from = end + 1)
        lines.emplace_back(resultsText.substr(from, end - from));
    // The rest after the last line feed is a line too, even when empty: "a\nb\n" gives "a", "b"
    // and "".
    lines.emplace_back(resultsText.substr(from));
    return lines;
}

std::vector<std::string> ErrorLines(const ActionOutcome& outcome)
{
    // Errors the action carried on after come first, then the one that ended it, if any.
    std::vector<std::string> errors = outcome.carriedOn;
    if (!outcome.error.empty())
        errors.push_back(outcome.error);
    return errors;
}

std::string StepLine(const RecordStep& step)
{
    CheckName(step.name);
    std::string line = std::string(VerbWord(step.verb)) + " " + step.name;
    switch (step.verb) {
    case RecordVerb::Text:
    case RecordVerb::Caption:
        if (step.text.size() > kRecordMaxTextBytes)
            throw std::length_error("a text in a dice record has at most " + std::to_string(kRecordMaxTextBytes)
                                    + " bytes");
        line += " " + Value(step.text);
        break;
    case RecordVerb::Item:
        if (step.number < 0 || step.number > kRecordMaxPosition)
            throw std::invalid_argument("a dice record holds item positions 0 to "
                                        + std::to_string(kRecordMaxPosition));
        line += " " + std::to_string(step.number);
        break;
    case RecordVerb::Box:
        line += step.checked ? " true" : " false";
        break;
    case RecordVerb::Step:
        if (step.number < -kRecordMaxDelta || step.number > kRecordMaxDelta)
            throw std::invalid_argument("a dice record holds steps of at most " + std::to_string(kRecordMaxDelta)
                                        + " either way");
        line += " " + std::to_string(step.number);
        break;
    case RecordVerb::Leave:
    case RecordVerb::Press:
        break;
    }
    return line;
}

std::vector<std::string> ShownLines(const std::vector<std::string>& errors, const std::vector<std::string>& results)
{
    std::vector<std::string> lines;
    for (const std::string& error : errors)
        lines.push_back("! " + Value(error));
    for (const std::string& result : results)
        lines.push_back("| " + Value(result));
    return lines;
}

} // namespace talvex::tabs
