// The Turn tab: initiative, weather/flight and reinforcement rolls.
#include "MainForm.h"

#include "ui_MainForm.h"
#include "ui_TurnPage.h"

#include "EventRules.h"
#include "TurnRolls.h"

using namespace talvex::app;

// Connects the Turn tab's three buttons to handlers that each roll and pass a line of text and a
// number to TurnResult. The setup reads the page objects behind turn and ui, so both must exist
// before it runs. Initiative and weather rolls take their dice from diceRoller(), while
// reinforcements go through RollDice.
void TfMain::setupTurnTab()
{
    rules().onClick(turn->bInitiative, [this] { bInitiativeClick(); });
    rules().onClick(turn->bRoll11to66, [this] { bRoll11to66Click(); });
    rules().onClick(turn->bReinforcements, [this] { bReinforcementsClick(); });
    // All three are default buttons; Enter on this tab rolls initiative.
    turn->bRoll11to66->setDefault(true);
    turn->bReinforcements->setDefault(true);
    rules().setDefaultButton(ui->TabSheet6, turn->bInitiative);
}

void TfMain::bInitiativeClick()
{
    const talvex::Initiative result = talvex::RollInitiative(diceRoller());
    // The tick only adds the two sides' own rolls; the winner's line follows either way, with 0 as
    // its number.
    if (turn->cbTurnShowDice->isChecked()) {
        TurnResult(QStringLiteral("Allies"), result.allies);
        TurnResult(QStringLiteral("Axis"), result.axis);
    }
    TurnResult(result.alliesWin() ? QStringLiteral("Allies win Initiative!") : QStringLiteral("Axis win Initiative!"),
               0);
}

void TfMain::bRoll11to66Click()
{
    const int value = talvex::RollWeatherFlight(diceRoller());
    TurnResult(QStringLiteral("Weather/Flight Roll: ") + QString::number(value), value);
}

void TfMain::bReinforcementsClick()
{
    const int value = RollDice(2);
    TurnResult(QStringLiteral("Reinforcement Roll: ") + QString::number(value), value);
}
