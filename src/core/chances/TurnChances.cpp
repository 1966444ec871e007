// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/TurnChances.h"

#include "core/chances/DiceWalk.h"
#include "core/turn/TurnRolls.h"

#include <map>

namespace talvex {

ChanceReport TurnChances()
{
    ChanceReport report;

    // Every run that accepts its first pair takes two rolls; the tied pairs
    // are rolled again.
    const auto initiative = AcceptedOutcomeChances<bool>(
        [](const RollDiceFn& roll) { return RollInitiative(roll).alliesWin(); }, [](bool) { return 2; });
    const auto firstPairs = OutcomeChances<bool>([](const RollDiceFn& roll) { return roll(2) == roll(2); });
    ChanceRows initiativeSection;
    initiativeSection.facts.push_back(
        {"A tie, rolled again", Percent(firstPairs.at(true)), firstPairs.at(true).text()});
    initiativeSection.rows.push_back(MakeRow(InitiativeText(true), initiative.at(true)));
    initiativeSection.rows.push_back(MakeRow(InitiativeText(false), initiative.at(false)));
    report.add("Initiative", std::move(initiativeSection));

    ChanceRows weather;
    for (const auto& [value, chance] :
         OutcomeChances<int>([](const RollDiceFn& roll) { return RollWeatherFlight(roll); }))
        weather.rows.push_back(MakeRow(std::to_string(value), chance));
    report.add(kWeatherFlightRoll, std::move(weather));

    // Each roll's rows are its values: the section names the roll.
    ChanceRows reinforcements;
    for (const auto& [value, chance] :
         OutcomeChances<int>([](const RollDiceFn& roll) { return RollReinforcements(roll); }))
        reinforcements.rows.push_back(MakeRow(std::to_string(value), chance));
    report.add(kReinforcementRoll, std::move(reinforcements));
    return report;
}

} // namespace talvex
