// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/TurnPage.h"

#include "ui_TurnPage.h"

#include "controls/DesignerForm.h"
#include "controls/TabBinder.h"

namespace talvex::app {

TurnPage::TurnPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent)
    : QWidget(parent), ui(SetUpForm<Ui::TurnPage>(this))
{
    // The caption says "Clear" alone; both logs' buttons would sound alike.
    ui->tTurnResult->setAccessibleName(QStringLiteral("Turn log"));
    ui->bTurnClearResults->setAccessibleName(QStringLiteral("Clear Turn log"));
    // All three rolls look like default buttons (the layout says so of the
    // other two); Enter on this tab rolls initiative, the one the table names.
    (new TabBinder(this, tabs::TabId::Turn, controls, events))->show();
}

TurnPage::~TurnPage() = default;

} // namespace talvex::app
