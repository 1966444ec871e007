// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/TurnTab.h"

#include "core/turn/TurnRolls.h"
#include "tabs/SessionDice.h"

namespace talvex::tabs {

// Each button's roll draws on the dice the whole session shares, through dice_, and goes straight
// into the tab's log as text.
void TurnTab::rollInitiative()
{
    const Initiative result = RollInitiative(dice_.roller());
    if (log.showDice) {
        log.append("Allies", result.allies);
        log.append("Axis", result.axis);
    }
    // Written whether or not the dice are shown, and without a roll, since the two lines above
    // already carry them.
    log.appendWithoutRoll(InitiativeText(result.alliesWin()));
}

void TurnTab::rollWeatherFlight()
{
    const int value = RollWeatherFlight(dice_.roller());
    log.append(RollText(kWeatherFlightRoll, value), value);
}

void TurnTab::rollReinforcements()
{
    const int value = RollReinforcements(dice_.roller());
    log.append(RollText(kReinforcementRoll, value), value);
}

} // namespace talvex::tabs
