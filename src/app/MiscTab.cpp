// The Misc. tab: supply capture and dump destruction, attrition, air unit
// reduction and air drop. Every button rolls once and appends one line to the
// Misc. log; the log area itself belongs with the Turn log in
// ResultLogsAndStats.cpp.
#include "MainForm.h"

#include "ui_MiscPage.h"

#include "EventRules.h"
#include "Fonts.h"
#include "MiscRolls.h"
#include "SystemColors.h"

#include <QFrame>
#include <QLabel>

using namespace talvex::app;

void TfMain::setupMiscTab()
{
    for (QLabel* header : {misc->Panel8, misc->Panel9, misc->Panel14, misc->Panel16}) {
        header->setFont(UiFont(11, true));
        PaintBackground(header, clInfoBk());
    }
    for (QFrame* body : {misc->Panel7, misc->Panel10, misc->Panel15, misc->Panel17})
        PaintBackground(body, clInfoBk());
    misc->Label36->setFont(UiFont(11, true));

    // The list starts without a selection; start-up picks the first type.
    misc->cbAirDropType->setCurrentIndex(-1);

    rules().onClick(misc->bBlowDump, [this] { bBlowDumpClick(); });
    rules().onClick(misc->bCaptureDump, [this] { bCaptureDumpClick(); });
    rules().onClick(misc->bCaptureTrucks, [this] { bCaptureTrucksClick(); });
    rules().onClick(misc->bCaptureOther, [this] { bCaptureOtherClick(); });
    rules().onClick(misc->Button1, [this] { Button1Click(); });
    rules().onClick(misc->Button2, [this] { Button2Click(); });
    rules().onClick(misc->Button3, [this] { Button3Click(); });
    rules().onClick(misc->Button4, [this] { Button4Click(); });
    rules().onClick(misc->Button5, [this] { Button5Click(); });
    rules().onClick(misc->bAirUnitReduction, [this] { bAirUnitReductionClick(); });
    rules().onClick(misc->bActAirUnit, [this] { bActAirUnitClick(); });
    rules().onClick(misc->bInactAirUnit, [this] { bInactAirUnitClick(); });
    rules().onClick(misc->bAirDrop, [this] { bAirDropClick(); });
    // No default button on this tab: Enter does nothing unless a button has
    // the focus.
}

void TfMain::MiscResult(const talvex::LoggedRoll& result)
{
    MiscResult(QString::fromStdString(result.text), result.roll);
}

void TfMain::selectFirstAirDropType()
{
    misc->cbAirDropType->setCurrentIndex(0); // "Paradrop, Friendly Clear"
}

// ---- Supply capture and dump destruction ----

void TfMain::bBlowDumpClick()
{
    MiscResult(talvex::RollSupply(talvex::SupplyAction::BlowDump, diceRoller()));
}

void TfMain::bCaptureDumpClick()
{
    MiscResult(talvex::RollSupply(talvex::SupplyAction::CaptureDump, diceRoller()));
}

void TfMain::bCaptureTrucksClick()
{
    MiscResult(talvex::RollSupply(talvex::SupplyAction::CaptureTrucks, diceRoller()));
}

void TfMain::bCaptureOtherClick()
{
    MiscResult(talvex::RollSupply(talvex::SupplyAction::CaptureOther, diceRoller()));
}

// ---- Attrition ----

void TfMain::Button1Click()
{
    CheckAttrition(0, misc->cb5OOS->isChecked());
}

void TfMain::Button2Click()
{
    CheckAttrition(1, misc->cb5OOS->isChecked());
}

void TfMain::Button3Click()
{
    CheckAttrition(2, misc->cb5OOS->isChecked());
}

void TfMain::Button4Click()
{
    CheckAttrition(3, misc->cb5OOS->isChecked());
}

void TfMain::Button5Click()
{
    CheckAttrition(4, misc->cb5OOS->isChecked());
}

void TfMain::CheckAttrition(int rating, bool fivePlus)
{
    MiscResult(talvex::RollAttrition(rating, fivePlus, diceRoller()));
}

// ---- Air unit reduction ----

void TfMain::bAirUnitReductionClick()
{
    // A single die; "Advance / Self" does not count here.
    MiscResult(talvex::RollAirUnitReduction(talvex::AirUnitReduction::ByBarrage, false, diceRoller()));
}

void TfMain::bActAirUnitClick()
{
    MiscResult(talvex::RollAirUnitReduction( talvex::AirUnitReduction::ActivePlane, misc->cbSelfInflicted->isChecked(), diceRoller()));
}

void TfMain::bInactAirUnitClick()
{
    MiscResult(talvex::RollAirUnitReduction( talvex::AirUnitReduction::InactivePlane, misc->cbSelfInflicted->isChecked(), diceRoller()));
}

// ---- Air drop ----

void TfMain::bAirDropClick()
{
    MiscResult(talvex::RollAirDrop(misc->cbAirDropType->currentIndex(), misc->cbAirDropAllied->isChecked(), misc->cbAirDropSoviet->isChecked(), diceRoller()));
}
