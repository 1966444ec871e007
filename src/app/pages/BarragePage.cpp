// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Barrage tab: barrage against ground units, ships, supply and facilities.
//
// Each resolver rolls its dice first, then reads the points and the
// modifiers, hands them to the rules library and writes the three result
// fields. A points text that cannot be read stops the action after the dice
// are counted and before anything is written.
#include "BarragePage.h"

#include "ui_BarragePage.h"

#include "AccessibleNames.h"
#include "BarrageResolver.h"
#include "BarrageTables.h"
#include "DesignerForm.h"
#include "DiceService.h"
#include "EventRules.h"
#include "Fonts.h"
#include "NumberFields.h"
#include "ResultField.h"
#include "SystemColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace talvex::app {

namespace {

constexpr int kColumnLineHeight = 16;

// Writes an outcome into the tab's three result fields.
void ShowOutcome(Ui::BarragePage& page, const BarrageOutcome& outcome)
{
    PaintFixed(page.tUBDefenderResult, outcome.adverse ? kResultRed : kResultGreen);
    ShowResult(page.tUBDefenderResult, QString::fromStdString(outcome.result));
    ShowResult(page.tUBColumn, QString::fromStdString(outcome.columns));
    ShowResult(page.tBarrageDR, QString::fromStdString(outcome.dice));
}

} // namespace

BarragePage::BarragePage(DiceService& dice, EventRules& rules, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet2"), parent), dice_(dice), rules_(rules)
{}

void BarragePage::build()
{
    ui = SetUpForm<Ui::BarragePage>(this);
    QWidget* const attackerPanel = ui->Panel40; // attacker, target and points
    QWidget* const targetPanel = ui->Panel41;   // the shown target's modifiers
    QLabel* const tableTitle = ui->Panel42;
    QWidget* const resultPanel = ui->Panel43;
    const QFont bold = UiFont(11, true);
    ui->Label40->setFont(bold); // "Attacker"
    ui->Label41->setFont(bold); // "Target"
    tableTitle->setFont(bold);

    for (QWidget* panel :
         {attackerPanel, targetPanel, static_cast<QWidget*>(ui->pnlUnitBarrage),
          static_cast<QWidget*>(ui->pnlShipBarrage), static_cast<QWidget*>(ui->pnlSupplyBarrage),
          static_cast<QWidget*>(ui->pnlInstallationBarrage), static_cast<QWidget*>(tableTitle), resultPanel})
        PaintDesktop(panel, DesktopColours::Panel);
    PaintDesktop(ui->lbColumns, DesktopColours::PanelList);
    ui->lbColumns->setFont(MonoFont(13));
    ui->lbColumns->setUniformItemSizes(true);

    // The result field always writes white on its colour.
    QPalette resultPalette = ui->tUBDefenderResult->palette();
    resultPalette.setColor(QPalette::WindowText, Qt::white);
    ui->tUBDefenderResult->setPalette(resultPalette);

    const std::pair<QLabel*, QWidget*> captions[] = {
        {ui->Label40, ui->cbAttType},         {ui->Label41, ui->cbDefType},       {ui->Label42, ui->tBarragePoints},
        {ui->Label43, ui->cbDefRE},           {ui->Label44, ui->cbDefTerrain},    {ui->Label45, ui->cbDefHog},
        {ui->Label46, ui->cbDefSupplyPoints}, {ui->Label47, ui->cbSupplyTerrain}, {ui->Label48, ui->cbFacility},
    };
    for (const auto& [caption, control] : captions)
        LinkCaption(caption, control);
    ui->lbColumns->setAccessibleName(CaptionName(tableTitle));
    const std::pair<QLabel*, QLabel*> results[] = {
        {ui->tUBDefenderResult, ui->Label49}, {ui->tUBColumn, ui->Label50}, {ui->tBarrageDR, ui->Label51}};
    for (const auto& [field, caption] : results)
        MarkResultField(field, CaptionName(caption));

    rules_.onPick(ui->cbAttType, [this] { cbAttTypeChange(); });
    rules_.onPick(ui->cbDefType, [this] { cbDefTypeChange(); });
    rules_.onSelect(ui->lbColumns, [this] { lbColumnsClick(); });
    // A click into the points selects them, so typing replaces them.
    rules_.onClick(ui->tBarragePoints, [points = ui->tBarragePoints] { SelectFirst20(points); });
    rules_.onClick(ui->bResolveBarrage, [this] { bResolveBarrageClick(); });
    rules_.onClick(ui->bResetBarrage, [this] { bResetBarrageClick(); });
    rules_.setDefaultButton(this, ui->bResolveBarrage);

    // The state start-up shows.
    RunGuarded(this, [this] { bResetBarrageClick(); });
}

BarragePage::~BarragePage() = default;

void BarragePage::bResetBarrageClick()
{
    ui->cbAttType->setCurrentIndex(barrage::kArtillery);
    rules_.setChecked(ui->cbSpotter, true);
    ui->cbSpotter->setEnabled(true);

    ui->cbDefType->setCurrentIndex(barrage::kTargetGroundUnit);
    ResetBarrageTable(barrage::kTargetGroundUnit);

    ui->pnlUnitBarrage->show();
    ui->pnlShipBarrage->hide();
    ui->pnlSupplyBarrage->hide();
    ui->pnlInstallationBarrage->hide();

    ui->cbDefRE->setCurrentIndex(1);
    ui->cbDefTerrain->setCurrentIndex(barrage::kOpen);
    ui->cbDefHog->setCurrentIndex(barrage::kHedgehogNone);
    rules_.setChecked(ui->cbDefStratMode, false);

    ui->cbDefSupplyPoints->setCurrentIndex(0);
    ui->cbSupplyTerrain->setCurrentIndex(barrage::kOpen);
    rules_.setChecked(ui->cbSupplyHog, false);
    ui->cbFacility->setCurrentIndex(static_cast<int>(FacilityKind::AirBase));

    ui->tUBDefenderResult->clear();
    PaintDesktop(ui->tUBDefenderResult, DesktopColours::PanelBackground);
    ui->tUBColumn->clear();
    ui->tBarrageDR->clear();
}

void BarragePage::cbAttTypeChange()
{
    const bool ship = ui->cbAttType->currentIndex() == barrage::kShip;
    rules_.setChecked(ui->cbSpotter, !ship);
    ui->cbSpotter->setEnabled(!ship);
}

void BarragePage::cbDefTypeChange()
{
    ui->cbDefRE->setCurrentIndex(1);
    ui->cbDefTerrain->setCurrentIndex(barrage::kOpen);
    ui->cbDefHog->setCurrentIndex(barrage::kHedgehogNone);
    rules_.setChecked(ui->cbDefStratMode, false);

    const int target = ui->cbDefType->currentIndex();
    ui->pnlUnitBarrage->setVisible(target == barrage::kTargetGroundUnit);
    ui->pnlShipBarrage->setVisible(target == barrage::kTargetShip);
    ui->pnlSupplyBarrage->setVisible(target == barrage::kTargetSupply);
    ui->pnlInstallationBarrage->setVisible(target == barrage::kTargetFacility);

    ResetBarrageTable(target);
}

void BarragePage::ResetBarrageTable(int targetType)
{
    static constexpr const char* kDefaultPoints[] = {"8", "8", "13", "11"};
    const BarrageTable& table = BarrageTableOfTarget(targetType);

    QListWidget* list = ui->lbColumns;
    list->clear(); // drops the selection too
    for (int k = 1; k <= table.columnCount(); ++k) {
        auto* item = new QListWidgetItem(QString::fromStdString(ColumnListLine(table, k)), list);
        item->setSizeHint(QSize(list->viewport()->width(), kColumnLineHeight));
    }
    rules_.setText(ui->tBarragePoints, QString::fromLatin1(kDefaultPoints[targetType]));
}

void BarragePage::lbColumnsClick()
{
    // The selected line, not merely the current one: the list marks a current
    // line without selecting it when the Tab key brings the focus in.
    const QList<QListWidgetItem*> selected = ui->lbColumns->selectedItems();
    if (selected.isEmpty())
        return;
    const int k = ui->lbColumns->row(selected.first()) + 1;
    const BarrageTable& table = BarrageTableOfTarget(ui->cbDefType->currentIndex());
    rules_.setText(ui->tBarragePoints, QString::number(table.threshold(k)));
}

void BarragePage::bResolveBarrageClick()
{
    switch (ui->cbDefType->currentIndex()) {
    case barrage::kTargetSupply:
        ResolveSupplyBarrage();
        break;
    case barrage::kTargetFacility:
        ResolveFacilityBarrage();
        break;
    default:
        ResolveUnitBarrage();
        break;
    }
}

void BarragePage::ResolveUnitBarrage()
{
    const int barrageDR = dice_.roll(2);
    const int kicker = dice_.roll(1);
    const talvex::Extended points = ReadRealField(ui->tBarragePoints->text());

    UnitBarrageInputs in;
    in.attacker = ui->cbAttType->currentIndex();
    in.target = ui->cbDefType->currentIndex();
    in.re = ui->cbDefRE->currentIndex();
    in.terrain = ui->cbDefTerrain->currentIndex();
    in.hedgehog = ui->cbDefHog->currentIndex();
    in.strategicMove = ui->cbDefStratMode->isChecked();
    in.spotter = ui->cbSpotter->isChecked();
    ShowOutcome(*ui, talvex::ResolveUnitBarrage(barrageDR, kicker, points, in));
}

void BarragePage::ResolveSupplyBarrage()
{
    const int roll = dice_.roll(1);
    const talvex::Extended points = ReadRealField(ui->tBarragePoints->text());

    SupplyBarrageInputs in;
    in.supplyPoints = ui->cbDefSupplyPoints->currentIndex();
    in.terrain = ui->cbSupplyTerrain->currentIndex();
    in.hedgehog = ui->cbSupplyHog->isChecked();
    ShowOutcome(*ui, talvex::ResolveSupplyBarrage(roll, points, in));
}

void BarragePage::ResolveFacilityBarrage()
{
    const int roll = dice_.roll(1);
    const talvex::Extended points = ReadRealField(ui->tBarragePoints->text());
    const auto facility = static_cast<FacilityKind>(ui->cbFacility->currentIndex());
    ShowOutcome(*ui, talvex::ResolveFacilityBarrage(roll, points, facility));
}

} // namespace talvex::app
