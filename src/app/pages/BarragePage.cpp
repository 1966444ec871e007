// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/BarragePage.h"

#include "ui_BarragePage.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/FieldViews.h"
#include "controls/Fonts.h"
#include "controls/ResultField.h"
#include "controls/RunThenShow.h"
#include "controls/SystemColors.h"
#include "controls/TabConventions.h"
#include "controls/TextOf.h"
#include "pages/BarrageLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>

namespace talvex::app {

namespace {

constexpr int kColumnLineHeight = 16;

} // namespace

BarragePage::BarragePage(tabs::BarrageTab& barrage, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet2"), parent), barrage_(barrage), events_(events)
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

    // Every pick, tick, keystroke and line picked goes into the tab.
    events_.onPick(ui->cbAttType, [this] {
        runThenShow([this] { barrage_.pickAttacker(barrage::kAttackerList.chosen(ui->cbAttType)); });
    });
    events_.onPick(ui->cbDefType, [this] {
        runThenShow([this] { barrage_.pickTarget(barrage::kTargetList.chosen(ui->cbDefType)); });
    });
    events_.onPick(ui->cbDefRE, [this] { barrage_.re = barrage::kReList.chosen(ui->cbDefRE); });
    events_.onPick(ui->cbDefTerrain,
                   [this] { barrage_.unitTerrain = barrage::kUnitTerrainList.chosen(ui->cbDefTerrain); });
    events_.onPick(ui->cbDefHog, [this] { barrage_.hedgehog = barrage::kHedgehogList.chosen(ui->cbDefHog); });
    events_.onPick(ui->cbDefSupplyPoints,
                   [this] { barrage_.supplyPoints = barrage::kSupplyPointsList.chosen(ui->cbDefSupplyPoints); });
    events_.onPick(ui->cbSupplyTerrain,
                   [this] { barrage_.supplyTerrain = barrage::kSupplyTerrainList.chosen(ui->cbSupplyTerrain); });
    events_.onPick(ui->cbFacility, [this] { barrage_.facility = barrage::kFacilityList.chosen(ui->cbFacility); });
    const std::pair<QCheckBox*, bool tabs::BarrageTab::*> boxes[] = {
        {ui->cbDefStratMode, &tabs::BarrageTab::strategicMove},
        {ui->cbSpotter, &tabs::BarrageTab::spotter},
        {ui->cbSupplyHog, &tabs::BarrageTab::supplyHedgehog},
    };
    for (const auto& [box, ticked] : boxes)
        events_.onClick(box, [this, box = box, ticked = ticked] { barrage_.*ticked = box->isChecked(); });
    events_.onChange(ui->tBarragePoints, [this] {
        if (!showing_)
            barrage_.points = ui->tBarragePoints->text().toStdString();
    });
    events_.onSelect(ui->lbColumns, [this] {
        // The selected line, not merely the current one: the list marks a
        // current line without selecting it when the Tab key brings the
        // focus in.
        const QList<QListWidgetItem*> selected = ui->lbColumns->selectedItems();
        if (showing_ || selected.isEmpty())
            return;
        const int line = ui->lbColumns->row(selected.first());
        runThenShow([this, line] { barrage_.pickLine(line); });
    });

    events_.onClick(ui->bResolveBarrage, [this] { runThenShow([this] { barrage_.resolveBarrage(); }); });
    events_.onClick(ui->bResetBarrage, [this] { runThenShow([this] { barrage_.resetBarrage(); }); });
    BindTabConventions(this, tabs::TabId::Barrage, events_);

    // The state start-up shows.
    showTab();
}

BarragePage::~BarragePage() = default;

template <typename Action>
void BarragePage::runThenShow(Action action)
{
    RunThenShow(std::move(action), [this] { showTab(); });
}

void BarragePage::showTab()
{
    const QScopedValueRollback following(showing_, true);
    barrage::kAttackerList.choose(ui->cbAttType, barrage_.attacker);
    ui->cbSpotter->setChecked(barrage_.spotter);
    ui->cbSpotter->setEnabled(barrage_.spotterEnabled());

    barrage::kTargetList.choose(ui->cbDefType, barrage_.target);
    barrage::kReList.choose(ui->cbDefRE, barrage_.re);
    barrage::kUnitTerrainList.choose(ui->cbDefTerrain, barrage_.unitTerrain);
    barrage::kHedgehogList.choose(ui->cbDefHog, barrage_.hedgehog);
    ui->cbDefStratMode->setChecked(barrage_.strategicMove);
    const BarrageTarget panel = barrage_.panel();
    ui->pnlUnitBarrage->setVisible(panel == BarrageTarget::GroundUnit);
    ui->pnlShipBarrage->setVisible(panel == BarrageTarget::Ship);
    ui->pnlSupplyBarrage->setVisible(panel == BarrageTarget::Supply);
    ui->pnlInstallationBarrage->setVisible(panel == BarrageTarget::Facility);
    showColumnList();
    events_.setText(ui->tBarragePoints, TextOf(barrage_.points));

    barrage::kSupplyPointsList.choose(ui->cbDefSupplyPoints, barrage_.supplyPoints);
    barrage::kSupplyTerrainList.choose(ui->cbSupplyTerrain, barrage_.supplyTerrain);
    ui->cbSupplyHog->setChecked(barrage_.supplyHedgehog);
    barrage::kFacilityList.choose(ui->cbFacility, barrage_.facility);

    ShowFields({{ui->tUBDefenderResult, barrage_.result, true},
                {ui->tUBColumn, barrage_.column},
                {ui->tBarrageDR, barrage_.roll}},
               shownUpTo_);
}

void BarragePage::showColumnList()
{
    QListWidget* list = ui->lbColumns;
    if (shownListFills_ != barrage_.columnListFills()) {
        // A list filled anew: no line selected, none current.
        shownListFills_ = barrage_.columnListFills();
        shownLine_.reset();
        list->clear();
        for (const std::string& line : barrage_.columnLines()) {
            auto* item = new QListWidgetItem(TextOf(line), list);
            item->setSizeHint(QSize(list->viewport()->width(), kColumnLineHeight));
            // The spaces align the columns on screen; a screen reader reads them as a pause each.
            item->setData(Qt::AccessibleTextRole, item->text().simplified());
        }
    }
    // A line the tab picked since last shown. A line the player unselects
    // (Ctrl and a click) is no pick: the tab keeps the points it gave.
    const std::optional<int> picked = barrage_.pickedLine();
    if (picked == shownLine_)
        return;
    shownLine_ = picked;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (picked == (selected.isEmpty() ? std::nullopt : std::optional(list->row(selected.first()))))
        return; // the player's own pick
    if (picked)
        list->setCurrentRow(*picked, QItemSelectionModel::ClearAndSelect);
    else
        list->clearSelection();
}

} // namespace talvex::app
