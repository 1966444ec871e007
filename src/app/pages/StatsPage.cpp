// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/StatsPage.h"

#include "ui_StatsPage.h"

#include "controls/DesignerForm.h"
#include "controls/DiceService.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

namespace talvex::app {

namespace {

// Replaces the whole text in one edit, without moving the view's cursor from
// the start: the new text goes in after the old, then the old is removed.
// QPlainTextEdit::setPlainText() would also select everything and show the
// cursor, which lays every line out at once, on a tab that is not shown;
// this way the lines are laid out when the tab is painted.
void ReplaceText(QTextDocument* document, const QString& text)
{
    const int oldEnd = document->characterCount() - 1;
    QTextCursor cursor(document);
    cursor.beginEditBlock(); // one change: one textChanged, one update
    cursor.setPosition(oldEnd);
    cursor.insertText(text);
    cursor.setPosition(0);
    cursor.setPosition(oldEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace

StatsPage::StatsPage(const tabs::StatsTab& stats, const DiceService& dice, QWidget* parent)
    : QWidget(parent), ui(SetUpForm<Ui::StatsPage>(this)), stats_(stats)
{
    // The counts cannot be focused or edited, but must stay easy to read.
    PaintDesktop(ui->memoDiceStats, DesktopColours::ReadOnlyMemo);
    QLabel* const header = ui->Panel19; // "Dice Rolls"
    PaintDesktop(header, DesktopColours::Face);
    ui->memoDiceStats->setAccessibleName(header->text());
    ui->memoDiceStats->document()->setUndoRedoEnabled(false); // its text is replaced, never edited
    connect(&dice, &DiceService::rolled, this, &StatsPage::markStale);
}

StatsPage::~StatsPage() = default;

void StatsPage::markStale()
{
    stale_ = true;
    // A roll outside an action still shows as soon as the event loop runs.
    if (!refreshQueued_) {
        refreshQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                refreshQueued_ = false;
                refreshIfStale();
            },
            Qt::QueuedConnection);
    }
}

void StatsPage::refreshIfStale()
{
    if (!stale_)
        return;
    stale_ = false;
    UpdateDiceStats();
}

void StatsPage::showEvent(QShowEvent* event)
{
    refreshIfStale();
    QWidget::showEvent(event);
}

void StatsPage::UpdateDiceStats()
{
    const auto lines = stats_.lines();
    QStringList text;
    for (const auto& line : lines)
        text << TextOf(line);
    ReplaceText(ui->memoDiceStats->document(), text.join(QLatin1Char('\n')));
}

} // namespace talvex::app
