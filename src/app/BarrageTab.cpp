// The Barrage tab: barrage against ground units, ships, supply and facilities.
//
// Each resolver rolls its dice first, then reads the points and the
// modifiers, hands them to the rules library and writes the three result
// fields. A points text that cannot be read stops the action after the dice
// are counted and before anything is written.
#include "MainForm.h"

#include "ui_BarragePage.h"
#include "ui_MainForm.h"

#include "BarrageResolver.h"
#include "BarrageTables.h"
#include "EventRules.h"
#include "Fonts.h"
#include "SystemColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace talvex::app;

namespace {

// Pixels per row, set on each item as its size hint; the list has uniform item sizes switched on,
// so the rows must all keep one height.
constexpr int kColumnLineHeight = 16;

// Writes an outcome into the tab's three result fields.
void ShowOutcome(Ui::BarragePage& page, const talvex::BarrageOutcome& outcome)
{
    page.tUBDefenderResult->setText(QString::fromStdString(outcome.result));
    // Adverse paints the field red and everything else green; setupBarrageTab makes the text white
    // to stand out on either.
    PaintBackground(page.tUBDefenderResult, outcome.adverse ? kResultRed : kResultGreen);
    page.tUBColumn->setText(QString::fromStdString(outcome.columns));
    page.tBarrageDR->setText(QString::fromStdString(outcome.dice));
}

} // namespace

// The constructor calls this once, after the page is laid out and rules_ exists. It only styles
// the controls and connects handlers; the starting values come later, when FormCreate runs
// bResetBarrageClick.
void TfMain::setupBarrageTab()
{
    const QFont bold = UiFont(11, true);
    barrage->Label40->setFont(bold);
    barrage->Label41->setFont(bold);
    barrage->Panel42->setFont(bold);

    for (QWidget* panel : {static_cast<QWidget*>(barrage->Panel40), static_cast<QWidget*>(barrage->Panel41),
                           static_cast<QWidget*>(barrage->pnlUnitBarrage), static_cast<QWidget*>(barrage->pnlShipBarrage),
                           static_cast<QWidget*>(barrage->pnlSupplyBarrage),
                           static_cast<QWidget*>(barrage->pnlInstallationBarrage), static_cast<QWidget*>(barrage->Panel42),
                           static_cast<QWidget*>(barrage->Panel43)})
        PaintBackground(panel, clInfoBk());

    // A list fills its area with the palette's Base colour, so that role is changed here instead
    // of going through PaintBackground as for the panels.
    QPalette listPalette = barrage->lbColumns->palette();
    listPalette.setColor(QPalette::Base, clInfoBk());
    barrage->lbColumns->setPalette(listPalette);
    barrage->lbColumns->setFont(MonoFont(13));
    barrage->lbColumns->setUniformItemSizes(true);

    // The result field always writes white on its colour.
    QPalette resultPalette = barrage->tUBDefenderResult->palette();
    resultPalette.setColor(QPalette::WindowText, Qt::white);
    barrage->tUBDefenderResult->setPalette(resultPalette);

    rules().onPick(barrage->cbAttType, [this] { cbAttTypeChange(); });
    rules().onPick(barrage->cbDefType, [this] { cbDefTypeChange(); });
    rules().onSelect(barrage->lbColumns, [this] { lbColumnsClick(); });
    rules().onClick(barrage->tBarragePoints, [this] { tBarragePointsClick(); });
    rules().onClick(barrage->bResolveBarrage, [this] { bResolveBarrageClick(); });
    rules().onClick(barrage->bResetBarrage, [this] { bResetBarrageClick(); });
    rules().setDefaultButton(ui->TabSheet2, barrage->bResolveBarrage);
}

// Puts the whole tab back to artillery against a ground unit. The panels, the spotter box and the
// column list are set here directly, so this method doesn't depend on cbAttTypeChange or
// cbDefTypeChange running when the lists are set from code.
void TfMain::bResetBarrageClick()
{
    barrage->cbAttType->setCurrentIndex(talvex::barrage::kArtillery);
    rules().setChecked(barrage->cbSpotter, true);
    // Needed after a ship attacker, for which cbAttTypeChange leaves the spotter box disabled.
    barrage->cbSpotter->setEnabled(true);

    barrage->cbDefType->setCurrentIndex(talvex::barrage::kTargetGroundUnit);
    ResetBarrageTable(talvex::barrage::kTargetGroundUnit);

    barrage->pnlUnitBarrage->show();
    barrage->pnlShipBarrage->hide();
    barrage->pnlSupplyBarrage->hide();
    barrage->pnlInstallationBarrage->hide();

    // Index 1 is the second entry. cbDefTypeChange picks the same defaults for these four
    // controls, so a change here belongs there too.
    barrage->cbDefRE->setCurrentIndex(1);
    barrage->cbDefTerrain->setCurrentIndex(talvex::barrage::kOpen);
    barrage->cbDefHog->setCurrentIndex(talvex::barrage::kHedgehogNone);
    rules().setChecked(barrage->cbDefStratMode, false);

    barrage->cbDefSupplyPoints->setCurrentIndex(0);
    barrage->cbSupplyTerrain->setCurrentIndex(talvex::barrage::kOpen);
    rules().setChecked(barrage->cbSupplyHog, false);
    barrage->cbFacility->setCurrentIndex(static_cast<int>(talvex::FacilityKind::AirBase));

    barrage->tUBDefenderResult->clear();
    PaintBackground(barrage->tUBDefenderResult, clInfoBk());
    barrage->tUBColumn->clear();
    barrage->tBarrageDR->clear();
}

// A ship attacker clears and locks the spotter box; another attacker checks and unlocks it.
// Picking a type therefore overrides a spotter choice the player made before.
void TfMain::cbAttTypeChange()
{
    const bool ship = barrage->cbAttType->currentIndex() == talvex::barrage::kShip;
    rules().setChecked(barrage->cbSpotter, !ship);
    barrage->cbSpotter->setEnabled(!ship);
}

void TfMain::cbDefTypeChange()
{
    // These four inputs are also read for a ship target, whose panel replaces the one for ground
    // units. Resetting them keeps choices made for an earlier target from being passed along
    // unseen. The supply and facility choices are left as they were.
    barrage->cbDefRE->setCurrentIndex(1);
    barrage->cbDefTerrain->setCurrentIndex(talvex::barrage::kOpen);
    barrage->cbDefHog->setCurrentIndex(talvex::barrage::kHedgehogNone);
    rules().setChecked(barrage->cbDefStratMode, false);

    const int target = barrage->cbDefType->currentIndex();
    barrage->pnlUnitBarrage->setVisible(target == talvex::barrage::kTargetGroundUnit);
    barrage->pnlShipBarrage->setVisible(target == talvex::barrage::kTargetShip);
    barrage->pnlSupplyBarrage->setVisible(target == talvex::barrage::kTargetSupply);
    barrage->pnlInstallationBarrage->setVisible(target == talvex::barrage::kTargetFacility);

    ResetBarrageTable(target);
}

// Refills the column list from the target's table and puts that target's default points in the
// edit. The type must be 0 to 3, because it indexes the defaults directly.
void TfMain::ResetBarrageTable(int targetType)
{
    // One entry per target type, by index: type 2 starts with "13" points. A new target type needs
    // its own entry.
    static constexpr const char* kDefaultPoints[] = {"8", "8", "13", "11"};
    const talvex::BarrageTable& table = talvex::BarrageTableOfTarget(targetType);

    QListWidget* list = barrage->lbColumns;
    list->clear(); // drops the selection too
    // Table columns count from 1 and list rows from 0, so column k lands in row k - 1;
    // lbColumnsClick adds the 1 back.
    for (int k = 1; k <= table.columnCount(); ++k) {
        auto* item = new QListWidgetItem(QString::fromStdString(talvex::ColumnListLine(table, k)), list);
        item->setSizeHint(QSize(list->viewport()->width(), kColumnLineHeight));
    }
    rules().setText(barrage->tBarragePoints, QString::fromLatin1(kDefaultPoints[targetType]));
}

void TfMain::lbColumnsClick()
{
    // The selected line, not merely the current one: the list marks a current
    // line without selecting it when the Tab key brings the focus in.
    const QList<QListWidgetItem*> selected = barrage->lbColumns->selectedItems();
    if (selected.isEmpty())
        return;
    // Clicking the third line gives row 2, so k is 3 and the points become threshold(3) of the
    // table.
    const int k = barrage->lbColumns->row(selected.first()) + 1;
    // This must be the table the list was filled from; both follow the index of cbDefType, which
    // holds as long as each change of target refills the list.
    const talvex::BarrageTable& table = talvex::BarrageTableOfTarget(barrage->cbDefType->currentIndex());
    rules().setText(barrage->tBarragePoints, QString::number(table.threshold(k)));
}

void TfMain::bResolveBarrageClick()
{
    // Ground units and ships share the default branch; ResolveUnitBarrage tells them apart by the
    // target index it passes on.
    switch (barrage->cbDefType->currentIndex()) {
    case talvex::barrage::kTargetSupply:
        ResolveSupplyBarrage();
        break;
    case talvex::barrage::kTargetFacility:
        ResolveFacilityBarrage();
        break;
    default:
        ResolveUnitBarrage();
        break;
    }
}

void TfMain::ResolveUnitBarrage()
{
    // The two dice are summed before the kicker is drawn. Swapping these lines would give other
    // results from the same SeedDice state.
    const int barrageDR = RollDice(2);
    const int kicker = RollDice(1);
    const long double points = readReal(barrage->tBarragePoints->text());

    talvex::UnitBarrageInputs in;
    // List positions go to the rules library as they are, so the order of entries in each combo
    // box must match the library's numbering.
    in.attacker = barrage->cbAttType->currentIndex();
    in.target = barrage->cbDefType->currentIndex();
    in.re = barrage->cbDefRE->currentIndex();
    in.terrain = barrage->cbDefTerrain->currentIndex();
    in.hedgehog = barrage->cbDefHog->currentIndex();
    in.strategicMove = barrage->cbDefStratMode->isChecked();
    in.spotter = barrage->cbSpotter->isChecked();
    ShowOutcome(*barrage, talvex::ResolveUnitBarrage(barrageDR, kicker, points, in));
}

void TfMain::ResolveSupplyBarrage()
{
    // Supply takes a single die and no kicker, and none of the attacker or spotter settings.
    const int roll = RollDice(1);
    const long double points = readReal(barrage->tBarragePoints->text());

    talvex::SupplyBarrageInputs in;
    // The position in the list is the value passed, not the entry's text.
    in.supplyPoints = barrage->cbDefSupplyPoints->currentIndex();
    in.terrain = barrage->cbSupplyTerrain->currentIndex();
    in.hedgehog = barrage->cbSupplyHog->isChecked();
    ShowOutcome(*barrage, talvex::ResolveSupplyBarrage(roll, points, in));
}

void TfMain::ResolveFacilityBarrage()
{
    const int roll = RollDice(1);
    const long double points = readReal(barrage->tBarragePoints->text());
    // The cast needs the list entries in the order of FacilityKind; bResetBarrageClick relies on
    // the same match when it selects AirBase.
    const auto facility = static_cast<talvex::FacilityKind>(barrage->cbFacility->currentIndex());
    ShowOutcome(*barrage, talvex::ResolveFacilityBarrage(roll, points, facility));
}

void TfMain::tBarragePointsClick()
{
    SelectFirst20(barrage->tBarragePoints);
}
