// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Any bytes as a dice record another player sent: the check returns within
// the record's limits, with a verdict that agrees with itself. A record it
// reads, written again by the writer, reads back the same and checks the
// same, so that the writer and the reader agree on every value.

#include "FuzzCheck.h"
#include "tabs/DiceRecord.h"
#include "tabs/RecordCheck.h"
#include "tabs/RecordReader.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace talvex;
using namespace talvex::tabs;
using namespace talvex::fuzz;

namespace {

void checkVerdict(const RecordCheck& check)
{
    FUZZ_CHECK(!check.message.empty() && check.message.find('\n') == std::string::npos,
               "the message is one line: " + Printable(check.message));
    FUZZ_CHECK(check.ok == (check.verdict == RecordVerdict::Holds), "ok is the verdict Holds");
    switch (check.verdict) {
    case RecordVerdict::Holds:
        FUZZ_CHECK(check.step == 0 && check.expected.empty() && check.recorded.empty(), "a record that holds");
        break;
    case RecordVerdict::Differs:
        FUZZ_CHECK(check.step > 0 && check.expected != check.recorded,
                   "a difference at line " + std::to_string(check.step));
        FUZZ_CHECK(check.message.rfind("Line " + std::to_string(check.step) + " (", 0) == 0,
                   "the message names the line: " + Printable(check.message));
        break;
    case RecordVerdict::Unreadable:
        FUZZ_CHECK(check.step >= 0 && check.message.rfind("The record cannot be read: ", 0) == 0,
                   "an unreadable record: " + Printable(check.message));
        break;
    }
}

// `contents` as the writer writes it; empty where it cannot: one result line
// that is empty (the writer takes results as one text, where "" is none), or
// a value longer once escaped the writer's way than a line holds.
std::string Rewritten(const RecordContents& contents)
{
    DiceRecord record;
    record.begin(contents.phrase, contents.separator);
    for (const RecordedAction& action : contents.actions) {
        if (action.results.size() == 1 && action.results[0].empty())
            return {};
        std::string results;
        for (std::size_t i = 0; i < action.results.size(); ++i)
            results += (i == 0 ? "" : "\n") + action.results[i];
        try {
            record.add(action.step, ActionOutcome{"", action.errors}, results);
        } catch (const std::length_error&) {
            return {};
        }
    }
    return record.text();
}

bool SameContents(const RecordContents& a, const RecordContents& b)
{
    if (a.phrase != b.phrase || a.separator != b.separator || a.actions.size() != b.actions.size())
        return false;
    for (std::size_t i = 0; i < a.actions.size(); ++i) {
        const RecordedAction& x = a.actions[i];
        const RecordedAction& y = b.actions[i];
        if (!(x.step == y.step) || x.errors != y.errors || x.results != y.results)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RecordCheck check = CheckRecord(text);
    checkVerdict(check);
    if (check.verdict == RecordVerdict::Unreadable)
        return 0;

    const RecordContents contents = ReadRecord(text);
    const std::string rewritten = Rewritten(contents);
    if (rewritten.empty())
        return 0;
    FUZZ_CHECK(SameContents(ReadRecord(rewritten), contents), "rewritten, the record reads otherwise");
    const RecordCheck again = CheckRecord(rewritten);
    FUZZ_CHECK(again.verdict == check.verdict && again.expected == check.expected && again.recorded == check.recorded,
               "rewritten, the record checks otherwise: " + Printable(again.message) + " against "
                   + Printable(check.message));
    return 0;
}
