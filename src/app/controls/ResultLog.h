// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

class QAbstractButton;
class QCheckBox;
class QPlainTextEdit;

namespace talvex::app {

// Configures a memo as a result log: read-only, skipped by Tab, word-wrapped,
// vertical scroll bar, selection kept visible while unfocused.
void SetUpResultLog(QPlainTextEdit* log);

// Appends `line` and its line break at the end of the log, highlights just
// that line, puts the caret after it and scrolls it into view. Touches only
// the end of the text, so the cost does not grow with the log.
void AppendLogLine(QPlainTextEdit* log, const QString& line);

class ControlEvents;

// A page's result log: the memo, its "Show Dice" box and its "Clear" button.
// Lines read "> text (dr: n)" while the box is ticked, "> text" otherwise;
// the text is joined, never used as a format. Assistive technology knows the
// memo by `name` ("Turn log"), the button as "Clear Turn log", and hears each
// new line (Announce) while the focus stays where it is.
class ResultLog {
public:
    ResultLog(QPlainTextEdit* memo, QCheckBox* showDice, QAbstractButton* clear, const QString& name,
              ControlEvents& events);

    // A line about a roll of `dr`.
    void append(const QString& text, int dr);
    // A line that carries no roll.
    void append(const QString& text);
    bool showsDice() const;

private:
    void write(const QString& text);

    QPlainTextEdit* memo_;
    QCheckBox* showDice_;
};

} // namespace talvex::app
