// The Stats tab and the two result logs (Turn and Misc.).
#include "MainForm.h"

#include "ui_MiscPage.h"
#include "ui_StatsPage.h"
#include "ui_TurnPage.h"

#include "DiceStats.h"
#include "EventRules.h"
#include "Fonts.h"
#include "ResultLog.h"
#include "SystemColors.h"

#include <QLocale>
#include <QStringList>

using namespace talvex::app;

namespace {

void setUpLogArea(QPlainTextEdit* log)
{
    SetUpResultLog(log);
    log->setFont(UiFont(13));
    PaintBackground(log->viewport(), clInfoBk());
    QPalette palette = log->palette();
    palette.setColor(QPalette::Base, clInfoBk());
    log->setPalette(palette);
}

// "> text (dr: n)" when the dice are shown, "> text" otherwise. The text is
// joined, never used as a format.
void appendResult(QPlainTextEdit* log, bool showDice, const QString& text, int dr)
{
    QString line = QStringLiteral("> ") + text;
    if (showDice)
        line += QStringLiteral(" (dr: ") + QString::number(dr) + QLatin1Char(')');
    AppendLogLine(log, line);
}

} // namespace

void TfMain::setupLogs()
{
    setUpLogArea(turn->tTurnResult);
    setUpLogArea(misc->tMiscResult);
    rules().onClick(turn->bTurnClearResults, [this] { bTurnClearResultsClick(); });
    rules().onClick(misc->bSupplyClear, [this] { bSupplyClearClick(); });
}

void TfMain::setupStatsTab()
{
    // The counts cannot be focused or edited, but must stay easy to read.
    QPalette palette = stats->memoDiceStats->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::Base, clBtnFace());
    stats->memoDiceStats->setPalette(palette);
    PaintBackground(stats->Panel19, clBtnFace());
    connect(&dice_, &DiceService::rolled, this, [this] { UpdateDiceStats(); });
}

void TfMain::UpdateDiceStats()
{
    const auto lines = talvex::DiceStatsLines(dice_.faceCounts(), QLocale().decimalPoint().toStdString());
    QStringList text;
    for (const auto& line : lines)
        text << QString::fromStdString(line);
    stats->memoDiceStats->setPlainText(text.join(QLatin1Char('\n')));
}

void TfMain::TurnResult(const QString& text, int dr)
{
    // A roll of 0 means the line carries no roll.
    appendResult(turn->tTurnResult, turn->cbTurnShowDice->isChecked() && dr != 0, text, dr);
}

void TfMain::MiscResult(const QString& text, int dr)
{
    appendResult(misc->tMiscResult, misc->cbShowDice->isChecked(), text, dr);
}

void TfMain::bTurnClearResultsClick()
{
    turn->tTurnResult->clear();
}

void TfMain::bSupplyClearClick()
{
    misc->tMiscResult->clear();
}
