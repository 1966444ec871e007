#pragma once

class QPlainTextEdit;
class QString;

namespace talvex::app {

// Configures a memo as a result log: read-only, skipped by Tab, word-wrapped,
// vertical scroll bar, selection kept visible while unfocused.
void SetUpResultLog(QPlainTextEdit* log);

// Appends `line` and its line break at the end of the log, highlights just
// that line, puts the caret after it and scrolls it into view. Touches only
// the end of the text, so the cost does not grow with the log.
void AppendLogLine(QPlainTextEdit* log, const QString& line);

} // namespace talvex::app
