// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ResultLog.h"

#include "controls/Announcer.h"
#include "controls/Fonts.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace talvex::app {

void SetUpResultLog(QPlainTextEdit* log)
{
    log->setReadOnly(true);
    log->setFocusPolicy(Qt::ClickFocus); // the Tab key passes it by
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setUndoRedoEnabled(false);
    log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The newest line's highlight must show while another control has the focus.
    PaintDesktop(log, DesktopColours::Log);
}

void AppendLogLine(QPlainTextEdit* log, const QString& line)
{
    QTextDocument* document = log->document();
    // The text always ends with a line break: the last block is empty and the
    // new line goes in front of it.
    const int old = document->characterCount() - 1;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(line + QLatin1Char('\n'));
    cursor.setPosition(old);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    log->setTextCursor(cursor);
    log->ensureCursorVisible();
}

LogView::LogView(const tabs::ResultLog& log, QPlainTextEdit* memo) : log_(log), memo_(memo)
{
    SetUpResultLog(memo);
    memo->setFont(UiFont(13));
}

void LogView::show()
{
    if (shownClears_ != log_.clears()) {
        shownClears_ = log_.clears();
        shownLines_ = 0;
        memo_->clear();
    }
    const std::vector<tabs::ResultLog::Line>& lines = log_.lines();
    for (; shownLines_ < lines.size(); ++shownLines_) {
        AppendLogLine(memo_, TextOf(lines[shownLines_].shown));
        Announce(memo_, TextOf(lines[shownLines_].spoken)); // without the mark, which a reader would say as "greater"
    }
}

} // namespace talvex::app
