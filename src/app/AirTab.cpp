// The Air tab: air-to-air combat and flak.
//
// Air to air: both dice are rolled before either rating is read; the result
// names the side that aborts. Flak: UpdateFlak keeps FlakPoints current from
// the flak sources (every pick, keystroke, spinner step and text set by
// another action), and "Resolve Flak" rolls against it and picks the planes.
#include "MainForm.h"

#include "ui_AirPage.h"

#include "AirCombat.h"
#include "EventRules.h"
#include "Flak.h"
#include "Fonts.h"
#include "SystemColors.h"

#include <QListWidgetItem>

using namespace talvex::app;

namespace {

constexpr int kFlakRowHeight = 16;
constexpr int kFlakRows = 5;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

void TfMain::setupAirTab()
{
    for (QWidget* panel : {static_cast<QWidget*>(air->Panel6), static_cast<QWidget*>(air->Panel13),
                           static_cast<QWidget*>(air->Panel12), static_cast<QWidget*>(air->Panel11)})
        PaintBackground(panel, clInfoBk());
    air->Panel6->setFont(UiFont(11, true));
    air->Panel12->setFont(UiFont(11, true));

    // The result is never coloured: black on white, whatever it says.
    PaintBackground(air->tAtAResult, Qt::white);
    SetTextColour(air->tAtAResult, clWindowText());
    air->tAtAResult->setFont(UiFont(13));

    air->lblFlakPoints->setFont(UiFont(13, true));
    SetTextColour(air->lblFlakPoints, QColor(255, 0, 255));

    // Whole rows only, room for five.
    air->lbFlakResult->setFont(UiFont(13));
    air->lbFlakResult->setUniformItemSizes(true);
    air->lbFlakResult->resize(air->lbFlakResult->width(),
                              kFlakRows * kFlakRowHeight + 2 * air->lbFlakResult->frameWidth());
    air->cbFlakAB->setCurrentIndex(-1); // no selection until the reset picks "None"

    air->UpDown6->associate(air->tAttAtA, -2, 15, &rules());
    air->UpDown5->associate(air->tDefAtA, -2, 15, &rules());
    air->UpDown1->associate(air->tQtyPlanes, talvex::kMinPlanes, talvex::kMaxPlanes, &rules());
    air->UpDown2->associate(air->tQtyHqs, 0, 5, &rules());
    air->UpDown3->associate(air->tShipFlak, 0, 5, &rules());
    air->UpDown4->associate(air->tQtyCAP, 0, 5, &rules());

    rules().onClick(air->bResolveAtA, [this] { bResolveAtAClick(); });

    rules().onPick(air->cbFlakAB, [this] { cbFlakABChange(); });
    rules().onChange(air->tQtyHqs, [this] { tQtyHqsChange(); });
    rules().onChange(air->tShipFlak, [this] { tShipFlakChange(); });
    rules().onChange(air->tQtyCAP, [this] { tQtyCAPChange(); });
    rules().onExit(air->tQtyPlanes, [this] { tQtyPlanesExit(); });
    rules().onExit(air->tQtyHqs, [this] { tQtyHqsExit(); });
    rules().onExit(air->tShipFlak, [this] { tShipFlakExit(); });
    rules().onExit(air->tQtyCAP, [this] { tQtyCAPExit(); });
    // The bombers box shares the patrol-zone action.
    rules().onClick(air->cbCAPZone, [this] { cbCAPZoneClick(); });
    rules().onClick(air->cbStrategicBombers, [this] { cbCAPZoneClick(); });
    rules().onClick(air->cbEscort, [this] { cbEscortClick(); });
    rules().onClick(air->bFlak, [this] { bFlakClick(); });
    rules().onClick(air->bResetFlak, [this] { bResetFlakClick(); });
    // No default button: Enter on this tab clicks only a focused button.
}

// ---- Air to air ------------------------------------------------------------

void TfMain::bResolveAtAClick()
{
    const talvex::AtADice dice = talvex::RollAtADice(diceRoller());
    const std::int64_t attacker = readInteger(air->tAttAtA->text());
    const std::int64_t defender = readInteger(air->tDefAtA->text());
    const talvex::AtAResult result = talvex::ResolveAtA(dice, attacker, defender);
    air->tAtADR->setText(fromStd(talvex::AtADiceText(result)));
    air->tAtAResult->setText(fromStd(talvex::AtAResultText(result)));
}

// ---- Flak total ------------------------------------------------------------

void TfMain::UpdateFlak()
{
    // FlakPoints follows every step, so a count that cannot be read leaves
    // the sum of the sources before it (and the header as it was).
    talvex::FlakTotal total;
    FlakPoints = 0;
    const auto keep = [&] { FlakPoints = total.stored(); };

    total.addAirBase(air->cbFlakAB->currentIndex());
    keep();
    total.add(readInteger(air->tQtyHqs->text()));
    keep();
    total.add(readInteger(air->tShipFlak->text()));
    keep();
    if (air->cbCAPZone->isChecked()) {
        total.addCap(readInteger(air->tQtyCAP->text()), air->cbEscort->isChecked());
        keep();
    }
    total.applyCap();
    keep();
    if (air->cbStrategicBombers->isChecked()) {
        total.halveForStrategicBombers();
        keep();
    }
    air->lblFlakPoints->setText(QString::number(total.value()) + QStringLiteral(" pts"));
}

void TfMain::cbFlakABChange()
{
    UpdateFlak();
}

void TfMain::tQtyHqsChange()
{
    UpdateFlak();
}

void TfMain::tShipFlakChange()
{
    UpdateFlak();
}

void TfMain::tQtyCAPChange()
{
    UpdateFlak();
}

void TfMain::cbCAPZoneClick()
{
    const bool patrolZone = air->cbCAPZone->isChecked();
    air->cbEscort->setEnabled(patrolZone);
    rules().setChecked(air->cbEscort, true); // runs the escort action when it changes
    cbEscortClick();
    air->lblCAP->setEnabled(patrolZone);
    air->tQtyCAP->setEnabled(patrolZone);
    rules().setText(air->tQtyCAP, QStringLiteral("0"));
}

void TfMain::cbEscortClick()
{
    UpdateFlak();
    air->lblCAP->setText(air->cbEscort->isChecked() ? QStringLiteral("# CAP AtA >= Escort AtA")
                                                    : QStringLiteral("# CAP Units"));
}

void TfMain::bResetFlakClick()
{
    rules().setText(air->tQtyPlanes, QStringLiteral("1"));
    air->cbFlakAB->setCurrentIndex(0);
    rules().setText(air->tQtyHqs, QStringLiteral("0"));
    rules().setText(air->tShipFlak, QStringLiteral("0"));
    rules().setChecked(air->cbCAPZone, false);
    rules().setChecked(air->cbStrategicBombers, false);
    air->lbFlakResult->clear();
    air->lblFlakDR->setText(QString());
    UpdateFlak();
}

// ---- Exit checks -------------------------------------------------------------

void TfMain::tQtyPlanesExit()
{
    if (readInteger(air->tQtyPlanes->text()) > talvex::kMaxPlanes)
        rules().setText(air->tQtyPlanes, QString::number(talvex::kMaxPlanes));
    if (readInteger(air->tQtyPlanes->text()) < talvex::kMinPlanes)
        rules().setText(air->tQtyPlanes, QString::number(talvex::kMinPlanes));
}

void TfMain::tQtyHqsExit()
{
    if (readInteger(air->tQtyHqs->text()) < 0)
        rules().setText(air->tQtyHqs, QStringLiteral("0"));
}

void TfMain::tShipFlakExit()
{
    if (readInteger(air->tShipFlak->text()) < 0)
        rules().setText(air->tShipFlak, QStringLiteral("0"));
}

void TfMain::tQtyCAPExit()
{
    if (readInteger(air->tQtyCAP->text()) < 0)
        rules().setText(air->tQtyCAP, QStringLiteral("0"));
}

// ---- Resolution ----------------------------------------------------------------

void TfMain::bFlakClick()
{
    air->lbFlakResult->clear();
    const std::int32_t typed = readInteger(air->tQtyPlanes->text());
    // A count outside 1..4 that got here without the exit check (text set
    // while the field had no focus) is corrected the same way before any die:
    // the selection below needs a group of one to four planes.
    const int planes = talvex::PlanesInGroup(typed);
    if (planes != typed)
        rules().setText(air->tQtyPlanes, QString::number(planes));

    const talvex::FlakDice dice = talvex::RollFlakDice(diceRoller());
    air->lblFlakDR->setText(fromStd(talvex::FlakDiceText(dice)));
    const talvex::FlakOutcome outcome = talvex::FlakOutcomeFor(dice, FlakPoints);
    const std::vector<talvex::PlaneFate> fates = talvex::SelectFlakPlanes(planes, outcome, diceRoller());
    for (int plane = 1; plane <= planes; ++plane) {
        auto* item = new QListWidgetItem(fromStd(talvex::PlaneLine(plane, fates[static_cast<std::size_t>(plane - 1)])));
        item->setSizeHint(QSize(0, kFlakRowHeight));
        air->lbFlakResult->addItem(item);
    }
}
