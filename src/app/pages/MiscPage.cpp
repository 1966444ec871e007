// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Misc. tab: supply capture and dump destruction, attrition, air unit
// reduction and air drop.
#include "pages/MiscPage.h"

#include "ui_MiscPage.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/DiceService.h"
#include "controls/Fonts.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"
#include "core/MiscRolls.h"
#include "pages/MiscLists.h"

#include <QFrame>
#include <QLabel>

#include <array>
#include <utility>

namespace talvex::app {

MiscPage::MiscPage(DiceService& dice, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet3"), parent), dice_(dice), events_(events)
{}

void MiscPage::build()
{
    ui = SetUpForm<Ui::MiscPage>(this);
    log_.emplace(ui->tMiscResult, ui->cbShowDice, ui->bSupplyClear, QStringLiteral("Misc. log"), events_);

    // Each section: a title above a panel.
    QLabel* const sectionTitles[] = {ui->Panel8, ui->Panel9, ui->Panel14, ui->Panel16};
    QFrame* const sectionPanels[] = {ui->Panel7, ui->Panel10, ui->Panel15, ui->Panel17};
    QLabel* const airDropCaption = ui->Label36;
    for (QLabel* title : sectionTitles) {
        title->setFont(UiFont(11, true));
        PaintDesktop(title, DesktopColours::Panel);
    }
    for (QFrame* panel : sectionPanels)
        PaintDesktop(panel, DesktopColours::Panel);
    airDropCaption->setFont(UiFont(11, true));

    LinkCaption(airDropCaption, ui->cbAirDropType);

    // The list starts without a selection; start-up picks the first type.
    ui->cbAirDropType->setCurrentIndex(-1);

    const std::pair<QAbstractButton*, SupplyAction> supplyButtons[] = {
        {ui->bBlowDump, SupplyAction::BlowDump},
        {ui->bCaptureDump, SupplyAction::CaptureDump},
        {ui->bCaptureTrucks, SupplyAction::CaptureTrucks},
        {ui->bCaptureOther, SupplyAction::CaptureOther},
    };
    for (const auto& [button, action] : supplyButtons)
        events_.onClick(button, [this, action = action] { MiscResult(RollSupply(action, dice_.roller())); });

    // One button per action rating, 0 to 4.
    const std::array<QAbstractButton*, 5> attritionButtons = {ui->Button1, ui->Button2, ui->Button3, ui->Button4,
                                                              ui->Button5};
    for (int rating = 0; rating < static_cast<int>(attritionButtons.size()); ++rating)
        events_.onClick(attritionButtons[rating], [this, rating] { CheckAttrition(rating, ui->cb5OOS->isChecked()); });

    events_.onClick(ui->bAirUnitReduction, [this] { bAirUnitReductionClick(); });
    events_.onClick(ui->bActAirUnit, [this] { bActAirUnitClick(); });
    events_.onClick(ui->bInactAirUnit, [this] { bInactAirUnitClick(); });
    events_.onClick(ui->bAirDrop, [this] { bAirDropClick(); });
    // No default button on this tab: Enter does nothing unless a button has
    // the focus.

    // The state start-up shows.
    selectFirstAirDropType();
}

MiscPage::~MiscPage() = default;

AirDropType MiscPage::airDropType() const
{
    return ui ? misc::kAirDropList.chosen(ui->cbAirDropType) : misc::kStartAirDropType;
}

void MiscPage::MiscResult(const LoggedRoll& result)
{
    log_->append(TextOf(result.text), result.roll);
}

void MiscPage::selectFirstAirDropType()
{
    misc::kAirDropList.choose(ui->cbAirDropType, misc::kStartAirDropType);
}

void MiscPage::CheckAttrition(int rating, bool fivePlus)
{
    MiscResult(RollAttrition(rating, fivePlus, dice_.roller()));
}

// ---- Air unit reduction ----

void MiscPage::bAirUnitReductionClick()
{
    // A single die; "Advance / Self" does not count here.
    MiscResult(RollAirUnitReduction(AirUnitReduction::ByBarrage, false, dice_.roller()));
}

void MiscPage::bActAirUnitClick()
{
    MiscResult(RollAirUnitReduction(AirUnitReduction::ActivePlane, ui->cbSelfInflicted->isChecked(), dice_.roller()));
}

void MiscPage::bInactAirUnitClick()
{
    MiscResult(RollAirUnitReduction(AirUnitReduction::InactivePlane, ui->cbSelfInflicted->isChecked(), dice_.roller()));
}

// ---- Air drop ----

void MiscPage::bAirDropClick()
{
    MiscResult(
        RollAirDrop(airDropType(), ui->cbAirDropAllied->isChecked(), ui->cbAirDropSoviet->isChecked(), dice_.roller()));
}

} // namespace talvex::app
