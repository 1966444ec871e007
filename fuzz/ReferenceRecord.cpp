// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "ReferenceRecord.h"

#include "core/numbers/NativeExtended.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace talvex::fuzz {
namespace {

// Keeps one process-wide record of reference results per fuzz target, which is either written from
// a native run or replayed and compared. OpenRecord comes first, then BeginRecordedInput and
// EndRecordedInput around each input, then CloseRecord. In between, values flow through
// PassThroughRecord where the x87 unit computes them, or straight from NextRecorded where it does
// not. Values are matched by position within an input, so the target must ask for them in the same
// order every time. With no record open, the other calls do nothing, except NextRecorded, which
// stops the program.
struct Record {
    std::filesystem::path file;
    RecordUse use = RecordUse::Check;
    std::map<std::string, std::vector<std::string>> values; // by input; in Write use, as computed
    std::vector<std::string> order;                         // the inputs as replayed
    std::set<std::string> replayed;
    std::string input;                               // the one under way, empty between inputs
    std::vector<std::string>* inputValues = nullptr; // its values
    std::size_t next = 0;                            // in Check use, the next value to be asked for
};

std::optional<Record> open;

// A record that does not fit the replay fails it, as a failed test rather
// than a crash of the target (which a failed check of the target is).
[[noreturn]] void Stop(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

// Dereferences the open record, so callers must have checked that there is one.
std::string where()
{
    return open->file.string() + ", input " + open->input;
}

std::string outdated()
{
    return std::string(" (an outdated record? regenerate it natively on x86: ") + kRegenerateRecords + ")";
}

std::map<std::string, std::vector<std::string>> readRecord(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        Stop("no record " + file.string() + outdated());
    std::map<std::string, std::vector<std::string>> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        // Words are split at whitespace: "abc less none" gives input abc the values less and none.
        // A line with only a name still makes an entry, so an input that asks for no values counts
        // as recorded.
        std::istringstream words(line);
        std::string input, value;
        words >> input;
        std::vector<std::string> inputValues;
        while (words >> value)
            inputValues.push_back(value);
        if (!values.emplace(input, std::move(inputValues)).second)
            Stop(file.string() + " records " + input + " twice");
    }
    return values;
}

void writeRecord(const Record& record)
{
    std::ofstream out(record.file);
    out << "# SPDX-License-Identifier: MIT\n"
        << "# SPDX-FileCopyrightText: 2026 The Talvex Aide developers\n"
        << "# The x87 unit's results that fuzz target " << record.file.stem().string()
        << " checks its corpus against: for\n"
        << "# each input, its file name and the values in the order the target asks for them.\n"
        << "# Written natively on x86 by: " << kRegenerateRecords << "\n";
    // Inputs go out in replay order, not in the map's sorted order.
    for (const std::string& input : record.order) {
        out << input;
        for (const std::string& value : record.values.at(input))
            out << ' ' << value;
        out << '\n';
    }
    // Output is buffered, so a failed open or write is sure to show only after the flush.
    if (!out.flush())
        Stop("cannot write " + record.file.string());
}

} // namespace

void OpenRecord(const std::filesystem::path& file, RecordUse use)
{
    if (use == RecordUse::Write && !TALVEX_HAS_NATIVE_EXTENDED)
        Stop("writing " + file.string() + " needs the x87 unit: run it natively on x86");
    // Replaces any record still open, so no inputs or positions carry over.
    open.emplace();
    open->file = file;
    open->use = use;
    if (use == RecordUse::Check)
        open->values = readRecord(file);
}

void BeginRecordedInput(const std::string& input)
{
    if (!open)
        return;
    if (!open->replayed.insert(input).second)
        Stop("two inputs named " + input + " for " + open->file.string());
    open->input = input;
    open->next = 0;
    if (open->use == RecordUse::Write) {
        open->order.push_back(input);
        // The pointer stays valid while later inputs are added, because a std::map does not move
        // its elements.
        open->inputValues = &open->values[input];
        return;
    }
    const auto found = open->values.find(input);
    if (found == open->values.end())
        Stop(where() + " is not recorded" + outdated());
    open->inputValues = &found->second;
}

void EndRecordedInput()
{
    if (!open)
        return;
    // Catches a target that asked for fewer values than recorded; asking for more already stops in
    // NextRecorded.
    if (open->use == RecordUse::Check && open->next != open->inputValues->size())
        Stop(where() + ": " + std::to_string(open->inputValues->size()) + " values recorded, "
             + std::to_string(open->next) + " asked for" + outdated());
    open->input.clear();
    open->inputValues = nullptr;
}

void CloseRecord()
{
    if (!open)
        return;
    // In Write use the file is opened only here, once all inputs have been replayed.
    if (open->use == RecordUse::Write) {
        writeRecord(*open);
    } else {
        std::string left;
        for (const auto& [input, values] : open->values)
            if (open->replayed.count(input) == 0)
                left += " " + input;
        if (!left.empty())
            Stop(open->file.string() + " records inputs that were not replayed:" + left + outdated());
    }
    open.reset();
}

void PassThroughRecord(const std::string& computed)
{
    if (!open)
        return;
    if (open->use == RecordUse::Write) {
        open->inputValues->push_back(computed);
        return;
    }
    // This advances the position first, so the message below counts from 1: a mismatch in an
    // input's first value is reported as value 1.
    const std::string recorded = NextRecorded();
    if (recorded != computed)
        Stop(where() + ", value " + std::to_string(open->next) + ": recorded " + recorded + ", the x87 unit gives "
             + computed + outdated());
}

std::string NextRecorded()
{
    if (!open)
        Stop("no x87 unit here and no record of its values: replay with --references corpus/<target>.references");
    // With 3 values recorded, the fourth request finds next at 3 and stops here instead of reading
    // past the end.
    if (open->next == open->inputValues->size())
        Stop(where() + ": only " + std::to_string(open->inputValues->size()) + " values recorded" + outdated());
    return (*open->inputValues)[open->next++];
}

} // namespace talvex::fuzz
