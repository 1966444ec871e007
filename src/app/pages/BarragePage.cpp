// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Barrage tab: barrage against ground units, ships, supply and facilities.
//
// Each resolver rolls its dice first, then reads the points and the
// modifiers, hands them to the rules library and writes the three result
// fields. A points text that cannot be read stops the action after the dice
// are counted and before anything is written.
#include "pages/BarragePage.h"

#include "ui_BarragePage.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/DiceService.h"
#include "controls/Fonts.h"
#include "controls/NumberFields.h"
#include "controls/ResultField.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"
#include "controls/WindowKeys.h"
#include "core/barrage/BarrageResolver.h"
#include "core/barrage/BarrageTables.h"
#include "pages/BarrageLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <utility>

namespace talvex::app {

namespace {

constexpr int kColumnLineHeight = 16;

// Writes an outcome into the tab's three result fields.
void ShowOutcome(Ui::BarragePage& page, const BarrageOutcome& outcome)
{
    PaintFixed(page.tUBDefenderResult, outcome.adverse ? kResultRed : kResultGreen);
    ShowResult(page.tUBDefenderResult, TextOf(outcome.result));
    ShowResult(page.tUBColumn, TextOf(outcome.columns));
    ShowResult(page.tBarrageDR, TextOf(outcome.dice));
}

} // namespace

BarragePage::BarragePage(DiceService& dice, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet2"), parent), dice_(dice), events_(events)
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
    PaintFixedText(ui->tUBDefenderResult, Qt::white);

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
        MarkResultField(field, caption);

    events_.onPick(ui->cbAttType, [this] { cbAttTypeChange(); });
    events_.onPick(ui->cbDefType, [this] { cbDefTypeChange(); });
    events_.onSelect(ui->lbColumns, [this] { lbColumnsClick(); });
    // A click into the points selects them, so typing replaces them.
    events_.onClick(ui->tBarragePoints, [points = ui->tBarragePoints] { SelectFirst20(points); });
    events_.onClick(ui->bResolveBarrage, [this] { bResolveBarrageClick(); });
    events_.onClick(ui->bResetBarrage, [this] { bResetBarrageClick(); });
    WindowKeys::setDefaultButton(this, ui->bResolveBarrage);

    // The state start-up shows.
    RunGuarded(this, [this] { bResetBarrageClick(); });
}

BarragePage::~BarragePage() = default;

BarrageChoices BarragePage::choices() const
{
    BarrageChoices choices;
    if (!ui)
        return choices;
    choices.attacker = barrage::kAttackerList.chosen(ui->cbAttType);
    choices.target = barrage::kTargetList.chosen(ui->cbDefType);
    choices.re = barrage::kReList.chosen(ui->cbDefRE);
    choices.unitTerrain = barrage::kUnitTerrainList.chosen(ui->cbDefTerrain);
    choices.hedgehog = barrage::kHedgehogList.chosen(ui->cbDefHog);
    choices.supplyPoints = barrage::kSupplyPointsList.chosen(ui->cbDefSupplyPoints);
    choices.supplyTerrain = barrage::kSupplyTerrainList.chosen(ui->cbSupplyTerrain);
    choices.facility = barrage::kFacilityList.chosen(ui->cbFacility);
    return choices;
}

void BarragePage::bResetBarrageClick()
{
    const BarrageChoices start;
    barrage::kAttackerList.choose(ui->cbAttType, start.attacker);
    events_.setChecked(ui->cbSpotter, true);
    ui->cbSpotter->setEnabled(true);

    barrage::kTargetList.choose(ui->cbDefType, start.target);
    cbDefTypeChange(); // the target's modifiers, panel, table and points

    barrage::kSupplyPointsList.choose(ui->cbDefSupplyPoints, start.supplyPoints);
    barrage::kSupplyTerrainList.choose(ui->cbSupplyTerrain, start.supplyTerrain);
    events_.setChecked(ui->cbSupplyHog, false);
    barrage::kFacilityList.choose(ui->cbFacility, start.facility);

    ui->tUBDefenderResult->clear();
    PaintDesktop(ui->tUBDefenderResult, DesktopColours::PanelBackground);
    ui->tUBColumn->clear();
    ui->tBarrageDR->clear();
}

void BarragePage::cbAttTypeChange()
{
    const bool ship = barrage::kAttackerList.chosen(ui->cbAttType) == BarrageAttacker::Ship;
    events_.setChecked(ui->cbSpotter, !ship);
    ui->cbSpotter->setEnabled(!ship);
}

void BarragePage::cbDefTypeChange()
{
    const BarrageChoices start;
    barrage::kReList.choose(ui->cbDefRE, start.re);
    barrage::kUnitTerrainList.choose(ui->cbDefTerrain, start.unitTerrain);
    barrage::kHedgehogList.choose(ui->cbDefHog, start.hedgehog);
    events_.setChecked(ui->cbDefStratMode, false);

    const BarrageTarget target = barrage::kTargetList.chosen(ui->cbDefType);
    ui->pnlUnitBarrage->setVisible(target == BarrageTarget::GroundUnit);
    ui->pnlShipBarrage->setVisible(target == BarrageTarget::Ship);
    ui->pnlSupplyBarrage->setVisible(target == BarrageTarget::Supply);
    ui->pnlInstallationBarrage->setVisible(target == BarrageTarget::Facility);

    ResetBarrageTable(target);
}

void BarragePage::ResetBarrageTable(BarrageTarget target)
{
    // The points each target's table starts from.
    static constexpr std::array<const char*, kValueCount<BarrageTarget>> kDefaultPoints{"8", "8", "13", "11"};
    const char* const points = kDefaultPoints[ValuePosition("ResetBarrageTable", "target type", target)];
    const BarrageTable& table = BarrageTableOfTarget(target);

    QListWidget* list = ui->lbColumns;
    list->clear(); // drops the selection too
    for (int k = 1; k <= table.columnCount(); ++k) {
        auto* item = new QListWidgetItem(TextOf(ColumnListLine(table, k)), list);
        item->setSizeHint(QSize(list->viewport()->width(), kColumnLineHeight));
        // The spaces align the columns on screen; a screen reader reads them as a pause each.
        item->setData(Qt::AccessibleTextRole, item->text().simplified());
    }
    events_.setText(ui->tBarragePoints, QString::fromLatin1(points));
}

void BarragePage::lbColumnsClick()
{
    // The selected line, not merely the current one: the list marks a current
    // line without selecting it when the Tab key brings the focus in.
    const QList<QListWidgetItem*> selected = ui->lbColumns->selectedItems();
    if (selected.isEmpty())
        return;
    const int k = ui->lbColumns->row(selected.first()) + 1;
    const BarrageTable& table = BarrageTableOfTarget(barrage::kTargetList.chosen(ui->cbDefType));
    events_.setText(ui->tBarragePoints, QString::number(table.threshold(k)));
}

void BarragePage::bResolveBarrageClick()
{
    switch (barrage::kTargetList.chosen(ui->cbDefType)) {
    case BarrageTarget::Supply:
        ResolveSupplyBarrage();
        break;
    case BarrageTarget::Facility:
        ResolveFacilityBarrage();
        break;
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship:
        ResolveUnitBarrage();
        break;
    }
}

template <std::size_t N, typename Resolve>
void BarragePage::RollReadAndShow(const std::array<int, N>& diceCounts, Resolve resolve)
{
    std::array<int, N> rolls{};
    for (std::size_t i = 0; i < N; ++i)
        rolls[i] = dice_.roll(diceCounts[i]);
    const talvex::Extended points = ReadRealField(ui->tBarragePoints->text());
    ShowOutcome(*ui, resolve(rolls, points));
}

void BarragePage::ResolveUnitBarrage()
{
    // The Barrage DR (2d6), then the kicker (1d6).
    RollReadAndShow(std::array{2, 1}, [this](const std::array<int, 2>& rolls, const talvex::Extended& points) {
        const BarrageChoices chosen = choices();
        UnitBarrageInputs in;
        in.attacker = chosen.attacker;
        in.target = chosen.target;
        in.re = chosen.re;
        in.terrain = chosen.unitTerrain;
        in.hedgehog = chosen.hedgehog;
        in.strategicMove = ui->cbDefStratMode->isChecked();
        in.spotter = ui->cbSpotter->isChecked();
        return talvex::ResolveUnitBarrage(rolls[0], rolls[1], points, in);
    });
}

void BarragePage::ResolveSupplyBarrage()
{
    RollReadAndShow(std::array{1}, [this](const std::array<int, 1>& rolls, const talvex::Extended& points) {
        const BarrageChoices chosen = choices();
        SupplyBarrageInputs in;
        in.supplyPoints = chosen.supplyPoints;
        in.terrain = chosen.supplyTerrain;
        in.hedgehog = ui->cbSupplyHog->isChecked();
        return talvex::ResolveSupplyBarrage(rolls[0], points, in);
    });
}

void BarragePage::ResolveFacilityBarrage()
{
    RollReadAndShow(std::array{1}, [this](const std::array<int, 1>& rolls, const talvex::Extended& points) {
        return talvex::ResolveFacilityBarrage(rolls[0], points, choices().facility);
    });
}

} // namespace talvex::app
