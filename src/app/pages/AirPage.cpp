// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Air tab: air-to-air combat and flak.
//
// Air to air: both dice are rolled before either rating is read; the result
// names the side that aborts. Flak: UpdateFlak keeps the total current from
// the flak sources (every pick, keystroke, spinner step and text set by
// another action), and "Resolve Flak" rolls against it and picks the planes.
#include "pages/AirPage.h"

#include "ui_AirPage.h"

#include "controls/AccessibleNames.h"
#include "controls/Announcer.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/DiceService.h"
#include "controls/Fonts.h"
#include "controls/NumberFields.h"
#include "controls/ResultField.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"
#include "core/air/AirCombat.h"
#include "core/air/Flak.h"
#include "pages/AirLists.h"

#include <QListWidgetItem>

#include <utility>

namespace talvex::app {

namespace {

constexpr int kFlakRowHeight = 16;
constexpr int kFlakRows = 5;

} // namespace

AirPage::AirPage(DiceService& dice, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet4"), parent), dice_(dice), events_(events)
{}

void AirPage::build()
{
    ui = SetUpForm<Ui::AirPage>(this);
    QLabel* const airToAirTitle = ui->Panel6;
    QWidget* const airToAirPanel = ui->Panel13;
    QLabel* const flakTitle = ui->Panel12; // carries the flak total too
    QWidget* const flakPanel = ui->Panel11;
    for (QWidget* panel :
         {static_cast<QWidget*>(airToAirTitle), airToAirPanel, static_cast<QWidget*>(flakTitle), flakPanel})
        PaintDesktop(panel, DesktopColours::Panel);
    airToAirTitle->setFont(UiFont(11, true));
    flakTitle->setFont(UiFont(11, true));

    // The result is never coloured: black on white, whatever it says.
    PaintFixed(ui->tAtAResult, Qt::white, Qt::black);
    ui->tAtAResult->setFont(UiFont(13));

    ui->lblFlakPoints->setFont(UiFont(13, true));
    PaintFixedText(ui->lblFlakPoints, QColor(255, 0, 255));

    // Whole rows only, room for five.
    ui->lbFlakResult->setFont(UiFont(13));
    ui->lbFlakResult->setUniformItemSizes(true);
    ui->lbFlakResult->resize(ui->lbFlakResult->width(),
                             kFlakRows * kFlakRowHeight + 2 * ui->lbFlakResult->frameWidth());
    ui->cbFlakAB->setCurrentIndex(-1); // no selection until the reset picks "None"

    const std::pair<QLabel*, QWidget*> captions[] = {
        {ui->Label24, ui->tAttAtA},  {ui->Label32, ui->tDefAtA}, {ui->Label29, ui->tQtyPlanes},
        {ui->Label28, ui->cbFlakAB}, {ui->Label30, ui->tQtyHqs}, {ui->Label31, ui->tShipFlak},
        {ui->lblCAP, ui->tQtyCAP},
    };
    for (const auto& [caption, control] : captions)
        LinkCaption(caption, control);
    MarkResultList(ui->lbFlakResult, CaptionName(ui->Label27));
    // These results have no caption of their own: the section names them.
    MarkResultField(ui->tAtADR, QStringLiteral("Air to Air Dice"));
    MarkResultField(ui->tAtAResult, QStringLiteral("Air to Air Result"));
    MarkResultField(ui->lblFlakDR, QStringLiteral("Flak Dice"));
    MarkResultField(ui->lblFlakPoints, QStringLiteral("Flak Points"));

    ui->UpDown6->associate(ui->tAttAtA, -2, 15, &events_);
    ui->UpDown5->associate(ui->tDefAtA, -2, 15, &events_);
    ui->UpDown1->associate(ui->tQtyPlanes, kMinPlanes, kMaxPlanes, &events_);
    ui->UpDown2->associate(ui->tQtyHqs, 0, 5, &events_);
    ui->UpDown3->associate(ui->tShipFlak, 0, 5, &events_);
    ui->UpDown4->associate(ui->tQtyCAP, 0, 5, &events_);

    events_.onClick(ui->bResolveAtA, [this] { bResolveAtAClick(); });

    // Every change of a flak source recomputes the total.
    events_.onPick(ui->cbFlakAB, [this] { UpdateFlak(); });
    for (QLineEdit* count : {ui->tQtyHqs, ui->tShipFlak, ui->tQtyCAP})
        events_.onChange(count, [this] { UpdateFlak(); });
    // Leaving a count: the planes are kept to a group, the others above zero.
    events_.onExit(ui->tQtyPlanes, [this] { tQtyPlanesExit(); });
    for (QLineEdit* count : {ui->tQtyHqs, ui->tShipFlak, ui->tQtyCAP}) {
        events_.onExit(count, [this, count] {
            if (ReadIntegerField(count->text()) < 0)
                events_.setText(count, QStringLiteral("0"));
        });
    }
    // The bombers box shares the patrol-zone action.
    events_.onClick(ui->cbCAPZone, [this] { cbCAPZoneClick(); });
    events_.onClick(ui->cbStrategicBombers, [this] { cbCAPZoneClick(); });
    events_.onClick(ui->cbEscort, [this] { cbEscortClick(); });
    events_.onClick(ui->bFlak, [this] { bFlakClick(); });
    events_.onClick(ui->bResetFlak, [this] { bResetFlakClick(); });
    // No default button: Enter on this tab clicks only a focused button.

    // The state start-up shows.
    RunGuarded(this, [this] { bResetFlakClick(); });
}

AirPage::~AirPage() = default;

AirBase AirPage::airBase() const
{
    return ui ? air::kAirBaseList.chosen(ui->cbFlakAB) : air::kStartAirBase;
}

// ---- Air to air ------------------------------------------------------------

void AirPage::bResolveAtAClick()
{
    const AtADice dice = RollAtADice(dice_.roller());
    const std::int64_t attacker = ReadIntegerField(ui->tAttAtA->text());
    const std::int64_t defender = ReadIntegerField(ui->tDefAtA->text());
    const AtAResult result = ResolveAtA(dice, attacker, defender);
    ShowResult(ui->tAtADR, TextOf(AtADiceText(result)));
    ShowResult(ui->tAtAResult, TextOf(AtAResultText(result)));
}

// ---- Flak total ------------------------------------------------------------

void AirPage::UpdateFlak()
{
    // The total follows every step, so a count that cannot be read leaves
    // the sum of the sources before it (and the header as it was).
    FlakTotal total;
    flakPoints_ = 0;
    const auto keep = [&] { flakPoints_ = total.stored(); };

    total.addAirBase(airBase());
    keep();
    total.add(ReadIntegerField(ui->tQtyHqs->text()));
    keep();
    total.add(ReadIntegerField(ui->tShipFlak->text()));
    keep();
    if (ui->cbCAPZone->isChecked()) {
        total.addCap(ReadIntegerField(ui->tQtyCAP->text()), ui->cbEscort->isChecked());
        keep();
    }
    total.applyCap();
    keep();
    if (ui->cbStrategicBombers->isChecked()) {
        total.halveForStrategicBombers();
        keep();
    }
    ShowResult(ui->lblFlakPoints, QString::number(total.value()) + QStringLiteral(" pts"));
}

void AirPage::cbCAPZoneClick()
{
    const bool patrolZone = ui->cbCAPZone->isChecked();
    ui->cbEscort->setEnabled(patrolZone);
    events_.setChecked(ui->cbEscort, true); // runs the escort action when it changes
    cbEscortClick();
    ui->lblCAP->setEnabled(patrolZone);
    ui->tQtyCAP->setEnabled(patrolZone);
    events_.setText(ui->tQtyCAP, QStringLiteral("0"));
}

void AirPage::cbEscortClick()
{
    UpdateFlak();
    ui->lblCAP->setText(ui->cbEscort->isChecked() ? QStringLiteral("# CAP AtA >= Escort AtA")
                                                  : QStringLiteral("# CAP Units"));
}

void AirPage::bResetFlakClick()
{
    events_.setText(ui->tQtyPlanes, QStringLiteral("1"));
    air::kAirBaseList.choose(ui->cbFlakAB, air::kStartAirBase);
    events_.setText(ui->tQtyHqs, QStringLiteral("0"));
    events_.setText(ui->tShipFlak, QStringLiteral("0"));
    events_.setChecked(ui->cbCAPZone, false);
    events_.setChecked(ui->cbStrategicBombers, false);
    ui->lbFlakResult->clear();
    ui->lblFlakDR->setText(QString());
    UpdateFlak();
}

// ---- Exit checks -------------------------------------------------------------

void AirPage::tQtyPlanesExit()
{
    if (ReadIntegerField(ui->tQtyPlanes->text()) > kMaxPlanes)
        events_.setText(ui->tQtyPlanes, QString::number(kMaxPlanes));
    if (ReadIntegerField(ui->tQtyPlanes->text()) < kMinPlanes)
        events_.setText(ui->tQtyPlanes, QString::number(kMinPlanes));
}

// ---- Resolution ----------------------------------------------------------------

void AirPage::bFlakClick()
{
    ui->lbFlakResult->clear();
    const std::int32_t typed = ReadIntegerField(ui->tQtyPlanes->text());
    // A count outside 1..4 that got here without the exit check (text set
    // while the field had no focus) is corrected the same way before any die:
    // the selection below needs a group of one to four planes.
    const int planes = PlanesInGroup(typed);
    if (planes != typed)
        events_.setText(ui->tQtyPlanes, QString::number(planes));

    const FlakDice dice = RollFlakDice(dice_.roller());
    ShowResult(ui->lblFlakDR, TextOf(FlakDiceText(dice)));
    const FlakOutcome outcome = FlakOutcomeFor(dice, flakPoints_);
    const std::vector<PlaneFate> fates = SelectFlakPlanes(planes, outcome, dice_.roller());
    for (int plane = 1; plane <= planes; ++plane) {
        auto* item = new QListWidgetItem(TextOf(PlaneLine(plane, fates[static_cast<std::size_t>(plane - 1)])));
        item->setSizeHint(QSize(0, kFlakRowHeight));
        ui->lbFlakResult->addItem(item);
        Announce(ui->lbFlakResult, item->text());
    }
}

} // namespace talvex::app
