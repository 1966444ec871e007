#include "StatsPage.h"

#include "ui_StatsPage.h"

#include "DesignerForm.h"
#include "DiceService.h"
#include "DiceStats.h"
#include "SystemColors.h"

#include <QLocale>
#include <QStringList>

namespace talvex::app {

StatsPage::StatsPage(const DiceService& dice, QWidget* parent)
    : QWidget(parent), ui(SetUpForm<Ui::StatsPage>(this)), dice_(dice)
{
    // The counts cannot be focused or edited, but must stay easy to read.
    PaintDesktop(ui->memoDiceStats, DesktopColours::ReadOnlyMemo);
    QLabel* const header = ui->Panel19; // "Dice Rolls"
    PaintDesktop(header, DesktopColours::Face);
    ui->memoDiceStats->setAccessibleName(header->text());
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
    const auto lines = DiceStatsLines(dice_.faceCounts(), QLocale().decimalPoint().toStdString());
    QStringList text;
    for (const auto& line : lines)
        text << QString::fromStdString(line);
    ui->memoDiceStats->setPlainText(text.join(QLatin1Char('\n')));
}

} // namespace talvex::app
