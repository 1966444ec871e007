// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/ResultLog.h"

#include <cstddef>
#include <cstdint>

#include <QString>

class QPlainTextEdit;

namespace talvex::app {

// Configures a memo as a result log: read-only, skipped by Tab, word-wrapped,
// vertical scroll bar, selection kept visible while unfocused.
void SetUpResultLog(QPlainTextEdit* log);

// Appends `line` and its line break at the end of the log, highlights just
// that line, puts the caret after it and scrolls it into view. Touches only
// the end of the text, so the cost does not grow with the log.
void AppendLogLine(QPlainTextEdit* log, const QString& line);

// A tab's result log (tabs::ResultLog) shown in its memo, set up as a log
// (SetUpResultLog). Assistive technology hears each new line (Announce)
// while the focus stays where it is.
class LogView {
public:
    LogView(const tabs::ResultLog& log, QPlainTextEdit* memo);

    // Shows the lines the log gained since last shown (all of them again
    // after a Clear), each highlighted in turn and announced.
    void show();

private:
    const tabs::ResultLog& log_;
    QPlainTextEdit* memo_;
    std::size_t shownLines_ = 0;
    std::uint64_t shownClears_ = 0;
};

} // namespace talvex::app
