// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/TurnPage.h"

#include "ui_TurnPage.h"

#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/DiceService.h"
#include "controls/WindowKeys.h"
#include "core/TurnRolls.h"

namespace talvex::app {

TurnPage::TurnPage(DiceService& dice, ControlEvents& events, QWidget* parent)
    : QWidget(parent),
      ui(SetUpForm<Ui::TurnPage>(this)),
      dice_(dice),
      log_(ui->tTurnResult, ui->cbTurnShowDice, ui->bTurnClearResults, QStringLiteral("Turn log"), events)
{
    events.onClick(ui->bInitiative, [this] { bInitiativeClick(); });
    events.onClick(ui->bRoll11to66, [this] { bRoll11to66Click(); });
    events.onClick(ui->bReinforcements, [this] { bReinforcementsClick(); });
    // All three are default buttons; Enter on this tab rolls initiative.
    ui->bRoll11to66->setDefault(true);
    ui->bReinforcements->setDefault(true);
    WindowKeys::setDefaultButton(this, ui->bInitiative);
}

TurnPage::~TurnPage() = default;

void TurnPage::bInitiativeClick()
{
    const Initiative result = RollInitiative(dice_.roller());
    if (log_.showsDice()) {
        log_.append(QStringLiteral("Allies"), result.allies);
        log_.append(QStringLiteral("Axis"), result.axis);
    }
    log_.append(result.alliesWin() ? QStringLiteral("Allies win Initiative!") : QStringLiteral("Axis win Initiative!"));
}

void TurnPage::bRoll11to66Click()
{
    const int value = RollWeatherFlight(dice_.roller());
    log_.append(QStringLiteral("Weather/Flight Roll: ") + QString::number(value), value);
}

void TurnPage::bReinforcementsClick()
{
    const int value = dice_.roll(2);
    log_.append(QStringLiteral("Reinforcement Roll: ") + QString::number(value), value);
}

} // namespace talvex::app
