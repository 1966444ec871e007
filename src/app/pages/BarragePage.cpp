// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/BarragePage.h"

#include "ui_BarragePage.h"

#include "controls/AccessibleNames.h"
#include "controls/DesignerForm.h"
#include "controls/Fonts.h"
#include "controls/SystemColors.h"
#include "controls/TabBinder.h"
#include "controls/TextOf.h"
#include "tabs/SessionControls.h"

#include <QListWidget>

namespace talvex::app {

namespace {

constexpr int kColumnLineHeight = 16;

} // namespace

BarragePage::BarragePage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet2"), parent), controls_(controls), events_(events)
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
    ui->lbColumns->setAccessibleName(CaptionName(tableTitle));

    // The result field always writes white on its colour.
    PaintFixedText(ui->tUBDefenderResult, Qt::white);

    auto* const binder = new TabBinder(this, tabs::TabId::Barrage, controls_, events_);
    binder->showWith("lbColumns", [this] { showColumnList(); });
    binder->show();
}

BarragePage::~BarragePage() = default;

void BarragePage::showColumnList()
{
    QListWidget* list = ui->lbColumns;
    if (shownListFills_ != controls_.session().barrage.columnListFills()) {
        // A list filled anew: no line selected, none current.
        shownListFills_ = controls_.session().barrage.columnListFills();
        shownLine_.reset();
        list->clear();
        for (const std::string& line : controls_.session().barrage.columnLines()) {
            auto* item = new QListWidgetItem(TextOf(line), list);
            item->setSizeHint(QSize(list->viewport()->width(), kColumnLineHeight));
            // The spaces align the columns on screen; a screen reader reads them as a pause each.
            item->setData(Qt::AccessibleTextRole, item->text().simplified());
        }
    }
    // A line the tab picked since last shown. A line the player unselects
    // (Ctrl and a click) is no pick: the tab keeps the points it gave.
    const std::optional<int> picked = controls_.session().barrage.pickedLine();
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
