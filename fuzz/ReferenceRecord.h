// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The x87 unit's results that some targets check the integer arithmetic
// against, recorded for each input of their corpus in corpus/<target>.references,
// so that a replay where `long double` is not the x87 format (WebAssembly)
// checks against the same values. One line an input: its file name, then
// each value in the order the target asked for it; lines starting with '#'
// are comments.
//
// The replay program (ReplayMain.cpp) opens a record and marks where each
// input begins and ends; the reference operations (ReferenceArithmetic.h)
// pass their values through it. With no record open (libFuzzer, or a replay
// without one) they are computed by the x87 unit alone.

#include <filesystem>
#include <string>

namespace talvex::fuzz {

// How regenerated, named in every message about an outdated record.
inline constexpr const char* kRegenerateRecords = "cmake --build build --target fuzz_references";

enum class RecordUse {
    // The values come from the file; where the x87 unit computes them too,
    // each must equal the recorded one, and the file must hold exactly the
    // inputs replayed: the record is up to date.
    Check,
    // The x87 unit's values are written into the file, replacing it.
    Write,
};

// Before the first input. Writing needs the x87 unit.
void OpenRecord(const std::filesystem::path& file, RecordUse use);
// Around the run of each input, named by its file name.
void BeginRecordedInput(const std::string& input);
void EndRecordedInput();
// After the last input: writes the file, or checks that none of its inputs
// was left out.
void CloseRecord();

// For the reference operations. PassThroughRecord: where the x87 unit
// computed the value (as its word in the file); NextRecorded: where it
// cannot, the value recorded in its place.
void PassThroughRecord(const std::string& computed);
std::string NextRecorded();

} // namespace talvex::fuzz
