// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/TurnPage.h"

#include "ui_TurnPage.h"

#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/RunThenShow.h"
#include "controls/TabConventions.h"

#include <utility>

namespace talvex::app {

TurnPage::TurnPage(tabs::TurnTab& turn, ControlEvents& events, QWidget* parent)
    : QWidget(parent),
      ui(SetUpForm<Ui::TurnPage>(this)),
      turn_(turn),
      log_(turn.log, ui->tTurnResult, ui->cbTurnShowDice, ui->bTurnClearResults, QStringLiteral("Turn log"), events)
{
    const std::pair<QAbstractButton*, void (tabs::TurnTab::*)()> rolls[] = {
        {ui->bInitiative, &tabs::TurnTab::rollInitiative},
        {ui->bRoll11to66, &tabs::TurnTab::rollWeatherFlight},
        {ui->bReinforcements, &tabs::TurnTab::rollReinforcements},
    };
    for (const auto& [button, roll] : rolls)
        events.onClick(button, [this, roll = roll] { RunThenShow([&] { (turn_.*roll)(); }, [this] { log_.show(); }); });
    // All three are default buttons; Enter on this tab rolls initiative.
    ui->bRoll11to66->setDefault(true);
    ui->bReinforcements->setDefault(true);
    BindTabConventions(this, tabs::TabId::Turn, events);
}

TurnPage::~TurnPage() = default;

} // namespace talvex::app
