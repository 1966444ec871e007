// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/GroundPage.h"

#include "ui_GroundPage.h"

#include "controls/DesignerForm.h"
#include "controls/Fonts.h"
#include "controls/SystemColors.h"
#include "controls/TabBinder.h"

namespace talvex::app {

GroundPage::GroundPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet1"), parent), controls_(controls), events_(events)
{}

void GroundPage::build()
{
    ui = SetUpForm<Ui::GroundPage>(this);
    QLabel* const attackerTitle = ui->Label1;
    QLabel* const defenderTitle = ui->Label2;
    QFrame* const attackerPanel = ui->Panel1;
    QFrame* const defenderPanel = ui->Panel2;
    attackerTitle->setFont(UiFont(16, true));
    defenderTitle->setFont(UiFont(16, true));
    for (QWidget* panel : {attackerPanel, defenderPanel, ui->pnlResults, ui->pnlDetails})
        PaintDesktop(panel, DesktopColours::Panel);
    // Result fields show white text on their colour.
    for (QWidget* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult}) {
        PaintFixedText(field, Qt::white);
        PaintDesktop(field, DesktopColours::PanelBackground);
    }
    // The factors' and ratings' captions are the same on both sides: the
    // names the layout gives the fields tell the sides apart.
    (new TabBinder(this, tabs::TabId::Ground, controls_, events_))->show();
}

GroundPage::~GroundPage() = default;

} // namespace talvex::app
