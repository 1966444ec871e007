// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Turn tab's controls: the three turn-start rolls and the Turn log.
#include "tabs/TableBuilder.h"

namespace talvex::tabs {

void AddTurnControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners)
{
    TableBuilder<TurnTab> t(rows, spinners, TabId::Turn, &Session::turn);
    t.button("bInitiative", "rollInitiative", &TurnTab::rollInitiative).isDefault = true;
    t.button("bRoll11to66", "rollWeatherFlight", &TurnTab::rollWeatherFlight);
    t.button("bReinforcements", "rollReinforcements", &TurnTab::rollReinforcements);
    t.log("tTurnResult", "turnLog", "cbTurnShowDice", "turnShowDice", "bTurnClearResults", "clearTurnLog");
}

} // namespace talvex::tabs
