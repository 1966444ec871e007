// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Air tab on the screen: air-to-air combat and flak (tabs::AirTab).
#include "pages/AirPage.h"

#include "ui_AirPage.h"

#include "controls/AccessibleNames.h"
#include "controls/Announcer.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/FieldViews.h"
#include "controls/Fonts.h"
#include "controls/ResultField.h"
#include "controls/RunThenShow.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"
#include "pages/AirLists.h"
#include "tabs/SessionControls.h"

#include <QListWidgetItem>
#include <QScopedValueRollback>

#include <algorithm>
#include <tuple>
#include <utility>

namespace talvex::app {

namespace {

constexpr int kFlakRowHeight = 16;
constexpr int kFlakRows = 5;

} // namespace

AirPage::AirPage(tabs::AirTab& air, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet4"), parent), air_(air), events_(events)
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

    const std::pair<QLabel*, QWidget*> captions[] = {
        {ui->Label24, ui->tAttAtA},  {ui->Label32, ui->tDefAtA}, {ui->Label29, ui->tQtyPlanes},
        {ui->Label28, ui->cbFlakAB}, {ui->Label30, ui->tQtyHqs}, {ui->Label31, ui->tShipFlak},
        {ui->lblCAP, ui->tQtyCAP},
    };
    for (const auto& [caption, control] : captions)
        LinkCaption(caption, control);
    MarkResultList(ui->lbFlakResult, CaptionName(ui->Label27));
    // These results have no caption of their own: the section names them.
    for (QLabel* field : {ui->tAtADR, ui->tAtAResult, ui->lblFlakDR, ui->lblFlakPoints})
        MarkResultField(field, QString::fromLatin1(tabs::ResultName(field->objectName().toStdString())));

    ui->UpDown6->associate(ui->tAttAtA, &events_);
    ui->UpDown5->associate(ui->tDefAtA, &events_);
    ui->UpDown1->associate(ui->tQtyPlanes, &events_);
    ui->UpDown2->associate(ui->tQtyHqs, &events_);
    ui->UpDown3->associate(ui->tShipFlak, &events_);
    ui->UpDown4->associate(ui->tQtyCAP, &events_);

    using tabs::AirTab;
    // Every keystroke and spinner step goes into the tab; a flak count's
    // change works the total out again.
    for (const auto& [edit, text, changed] : edits()) {
        events_.onChange(edit, [this, edit = edit, text = text, changed = changed] {
            if (showing_)
                return;
            air_.*text = edit->text().toStdString();
            if (changed)
                run(changed);
        });
    }
    events_.onPick(ui->cbFlakAB, [this] {
        air_.airBase = air::kAirBaseList.chosen(ui->cbFlakAB);
        run(&AirTab::updateFlak);
    });
    // Leaving a count: the tab keeps it within its bounds.
    const std::pair<QLineEdit*, void (AirTab::*)()> exits[] = {
        {ui->tQtyPlanes, &AirTab::leavePlanes},
        {ui->tQtyHqs, &AirTab::leaveHqs},
        {ui->tShipFlak, &AirTab::leaveShipFlak},
        {ui->tQtyCAP, &AirTab::leaveCap},
    };
    for (const auto& [edit, leave] : exits)
        events_.onExit(edit, [this, leave = leave] { run(leave); });
    const std::tuple<QCheckBox*, bool AirTab::*, void (AirTab::*)()> boxes[] = {
        {ui->cbCAPZone, &AirTab::capZone, &AirTab::clickCapZone},
        {ui->cbStrategicBombers, &AirTab::strategicBombers, &AirTab::clickStrategicBombers},
        {ui->cbEscort, &AirTab::escort, &AirTab::clickEscort},
    };
    for (const auto& [box, ticked, click] : boxes) {
        events_.onClick(box, [this, box = box, ticked = ticked, click = click] {
            air_.*ticked = box->isChecked();
            run(click);
        });
    }
    events_.onClick(ui->bResolveAtA, [this] { run(&AirTab::resolveAtA); });
    events_.onClick(ui->bFlak, [this] { run(&AirTab::resolveFlak); });
    events_.onClick(ui->bResetFlak, [this] { run(&AirTab::resetFlak); });
    // No default button: Enter on this tab clicks only a focused button.

    // The state start-up shows.
    showTab();
}

AirPage::~AirPage() = default;

std::array<AirPage::EditOfTab, 6> AirPage::edits() const
{
    using tabs::AirTab;
    return {{
        {ui->tAttAtA, &AirTab::attackerRating, nullptr},
        {ui->tDefAtA, &AirTab::defenderRating, nullptr},
        {ui->tQtyPlanes, &AirTab::planes, nullptr},
        {ui->tQtyHqs, &AirTab::hqs, &AirTab::updateFlak},
        {ui->tShipFlak, &AirTab::shipFlak, &AirTab::updateFlak},
        {ui->tQtyCAP, &AirTab::cap, &AirTab::updateFlak},
    }};
}

void AirPage::run(void (tabs::AirTab::*action)())
{
    RunThenShow([this, action] { (air_.*action)(); }, [this] { showTab(); });
}

void AirPage::showTab()
{
    const QScopedValueRollback following(showing_, true);
    const std::uint64_t shownBefore = shownUpTo_;
    ui->cbCAPZone->setChecked(air_.capZone);
    ui->cbStrategicBombers->setChecked(air_.strategicBombers);
    ui->cbEscort->setChecked(air_.escort);
    ui->cbEscort->setEnabled(air_.escortEnabled);
    ui->lblCAP->setEnabled(air_.capEnabled);
    ui->tQtyCAP->setEnabled(air_.capEnabled);
    if (ui->lblCAP->text() != TextOf(air_.capCaption))
        ui->lblCAP->setText(TextOf(air_.capCaption));
    for (const auto& [edit, text, changed] : edits())
        events_.setText(edit, TextOf(air_.*text));
    air::kAirBaseList.choose(ui->cbFlakAB, air_.airBase);
    ShowFields({{ui->tAtADR, air_.ataDice},
                {ui->tAtAResult, air_.ataResult},
                {ui->lblFlakDR, air_.flakDice},
                {ui->lblFlakPoints, air_.flakTotal}},
               shownUpTo_);
    showFlakPlanes(shownBefore);
}

void AirPage::showFlakPlanes(std::uint64_t shownBefore)
{
    QListWidget* const list = ui->lbFlakResult;
    const std::vector<tabs::ResultLine>& lines = air_.flakPlanes;
    const auto shown = [&] {
        if (list->count() != static_cast<int>(lines.size()))
            return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].written > shownBefore || list->item(static_cast<int>(i))->text() != TextOf(lines[i].text))
                return false;
        }
        return true;
    };
    if (shown())
        return;
    list->clear();
    for (const tabs::ResultLine& line : lines) {
        auto* item = new QListWidgetItem(TextOf(line.text));
        item->setSizeHint(QSize(0, kFlakRowHeight));
        list->addItem(item);
        if (line.written > shownBefore) {
            Announce(list, item->text());
            shownUpTo_ = std::max(shownUpTo_, line.written);
        }
    }
}

} // namespace talvex::app
