// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Air tab on the screen: air-to-air combat and flak.
#include "pages/AirPage.h"

#include "ui_AirPage.h"

#include "controls/Announcer.h"
#include "controls/DesignerForm.h"
#include "controls/Fonts.h"
#include "controls/SystemColors.h"
#include "controls/TabBinder.h"
#include "controls/TextOf.h"
#include "tabs/SessionControls.h"

#include <QListWidgetItem>

#include <algorithm>

namespace talvex::app {

namespace {

// Each row's size hint and the list's height both use this, so they stay in step: 5 rows of 16
// make 80 pixels, plus the frame above and below.
constexpr int kFlakRowHeight = 16;
constexpr int kFlakRows = 5;

} // namespace

AirPage::AirPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet4"), parent), controls_(controls), events_(events)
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
    // The view may reuse one item's size for the rest, which holds because showFlakPlanes() gives
    // each row the same hint.
    ui->lbFlakResult->setUniformItemSizes(true);
    ui->lbFlakResult->resize(ui->lbFlakResult->width(),
                             kFlakRows * kFlakRowHeight + 2 * ui->lbFlakResult->frameWidth());

    // No default button: Enter on this tab clicks only a focused button.
    binder_ = new TabBinder(this, tabs::TabId::Air, controls_, events_);
    // The callback uses binder_, so the member must be set before anything can run it.
    binder_->showWith("lbFlakResult", [this] { showFlakPlanes(); });
    binder_->show();
}

// Defined here, where Ui::AirPage is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
AirPage::~AirPage() = default;

void AirPage::showFlakPlanes()
{
    QListWidget* const list = ui->lbFlakResult;
    const std::vector<tabs::ResultLine>& lines = controls_.session().air.flakPlanes;
    // Kept in a local so that markShown() in the loop below cannot shift the mark later lines are
    // compared with.
    const std::uint64_t shownBefore = binder_->shownBefore();
    const auto shown = [&] {
        // With equal counts, item(i) below cannot be null.
        if (list->count() != static_cast<int>(lines.size()))
            return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A line written again with the same text still counts as changed, so a repeated
            // result is announced too.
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
        // The whole list is refilled, but only new lines are spoken: with a mark of 7 and lines
        // written at 5, 8 and 9, the last two are announced.
        if (line.written > shownBefore) {
            Announce(list, item->text());
            binder_->markShown(line.written);
        }
    }
}

} // namespace talvex::app
