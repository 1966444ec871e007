// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Misc. tab: supply capture and dump destruction, attrition, air unit
// reduction and air drop.
#include "pages/MiscPage.h"

#include "ui_MiscPage.h"

#include "controls/DesignerForm.h"
#include "controls/Fonts.h"
#include "controls/SystemColors.h"
#include "controls/TabBinder.h"

namespace talvex::app {

MiscPage::MiscPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet3"), parent), controls_(controls), events_(events)
{}

void MiscPage::build()
{
    ui = SetUpForm<Ui::MiscPage>(this);
    // The caption says "Clear" alone; both logs' buttons would sound alike.
    ui->tMiscResult->setAccessibleName(QStringLiteral("Misc. log"));
    ui->bSupplyClear->setAccessibleName(QStringLiteral("Clear Misc. log"));

    // Each section: a title above a panel.
    QLabel* const sectionTitles[] = {ui->Panel8, ui->Panel9, ui->Panel14, ui->Panel16};
    QFrame* const sectionPanels[] = {ui->Panel7, ui->Panel10, ui->Panel15, ui->Panel17};
    for (QLabel* title : sectionTitles) {
        title->setFont(UiFont(11, true));
        PaintDesktop(title, DesktopColours::Panel);
    }
    for (QFrame* panel : sectionPanels)
        PaintDesktop(panel, DesktopColours::Panel);
    ui->Label36->setFont(UiFont(11, true)); // "Air Drop"

    // No default button on this tab: Enter does nothing unless a button has
    // the focus.
    (new TabBinder(this, tabs::TabId::Misc, controls_, events_))->show();
}

MiscPage::~MiscPage() = default;

} // namespace talvex::app
