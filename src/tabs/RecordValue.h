// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// A value in a dice record (RecordFormat.h): as it stands, or as a JSON
// string where a mail program could change it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace talvex::tabs {

// A value the record cannot hold, or a written one that is no value; the
// message says why, without a line number.
struct RecordValueError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// `value` as a record writes it. Throws RecordValueError for a value that is
// not valid UTF-8.
std::string WriteRecordValue(std::string_view value);

// The value `written` stands for: a JSON string (any JSON escapes) or, not
// starting with '"', the text itself, which must then be one the writer
// leaves as it stands. Throws RecordValueError for anything else.
std::string ReadRecordValue(std::string_view written);

} // namespace talvex::tabs
