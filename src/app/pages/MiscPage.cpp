// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Misc. tab: supply capture and dump destruction, attrition, air unit
// reduction and air drop.
#include "pages/MiscPage.h"

#include "ui_MiscPage.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/Fonts.h"
#include "controls/RunThenShow.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"
#include "pages/MiscLists.h"

#include <QFrame>
#include <QLabel>

#include <array>
#include <utility>

namespace talvex::app {

MiscPage::MiscPage(tabs::MiscTab& misc, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet3"), parent), misc_(misc), events_(events)
{}

void MiscPage::build()
{
    ui = SetUpForm<Ui::MiscPage>(this);
    log_.emplace(misc_.log, ui->tMiscResult, ui->cbShowDice, ui->bSupplyClear, QStringLiteral("Misc. log"), events_);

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

    using tabs::MiscButton;
    const std::pair<QAbstractButton*, MiscButton> buttons[] = {
        {ui->bBlowDump, MiscButton::BlowDump},
        {ui->bCaptureDump, MiscButton::CaptureDump},
        {ui->bCaptureTrucks, MiscButton::CaptureTrucks},
        {ui->bCaptureOther, MiscButton::CaptureOther},
        {ui->Button1, MiscButton::Attrition0},
        {ui->Button2, MiscButton::Attrition1},
        {ui->Button3, MiscButton::Attrition2},
        {ui->Button4, MiscButton::Attrition3},
        {ui->Button5, MiscButton::Attrition4},
        {ui->bAirUnitReduction, MiscButton::AirUnitByBarrage},
        {ui->bActAirUnit, MiscButton::ActivePlane},
        {ui->bInactAirUnit, MiscButton::InactivePlane},
        {ui->bAirDrop, MiscButton::AirDrop},
    };
    for (const auto& [button, pressed] : buttons)
        events_.onClick(button, [this, pressed = pressed] {
            RunThenShow([&] { misc_.press(pressed); }, [this] { log_->show(); });
        });
    // No default button on this tab: Enter does nothing unless a button has
    // the focus.

    const std::pair<QCheckBox*, bool tabs::MiscTab::*> boxes[] = {
        {ui->cb5OOS, &tabs::MiscTab::fivePlusSteps},
        {ui->cbSelfInflicted, &tabs::MiscTab::advanceSelf},
        {ui->cbAirDropAllied, &tabs::MiscTab::allied},
        {ui->cbAirDropSoviet, &tabs::MiscTab::soviet},
    };
    for (const auto& [box, ticked] : boxes) {
        box->setChecked(misc_.*ticked);
        events_.onClick(box, [this, box = box, ticked = ticked] { misc_.*ticked = box->isChecked(); });
    }
    events_.onPick(ui->cbAirDropType, [this] { misc_.airDropType = misc::kAirDropList.chosen(ui->cbAirDropType); });

    // The state start-up shows.
    misc::kAirDropList.choose(ui->cbAirDropType, misc_.airDropType);
    log_->show();
}

MiscPage::~MiscPage() = default;

} // namespace talvex::app
