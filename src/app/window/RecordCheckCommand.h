// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

namespace talvex::app {

// talvex-aide --check-record FILE: checks the dice record in `file` ("-" for
// the standard input) with no window, prints the check's one line, and
// returns the exit status: 0 when the record holds, 1 when an action shows
// other than it says, 2 when the file cannot be read or holds no record.
int CheckRecordCommand(const QString& file);

} // namespace talvex::app
