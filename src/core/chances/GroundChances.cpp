// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/GroundChances.h"

#include "core/chances/ChanceTally.h"
#include "core/chances/DiceWalk.h"
#include "core/errors/ActionError.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace talvex {
namespace {

// Finds the chances of a ground combat by running its surprise roll, combat roll and look-up for
// every way the dice fall. One lambda resolves a run into a GroundRun, the other adds the run's
// chance to the tallies, and the report's sections are built from those once the walk is done. A
// run whose look-up throws an ActionError still counts towards surprise and column shift, then
// goes under its message. When no look-up succeeds, the report leads with that stop and leaves out
// losses, results and columns.
struct GroundRun {
    Surprise surprise;
    std::optional<CombatOutcome> outcome; // none when the look-up stopped
    std::string error;
};

using ResultKey = std::tuple<int, int, int, int, int, int>;

// Runs that agree in these six fields share one result row. The tuple also supplies the ordering
// that the map needs.
ResultKey keyOf(const CombatResult& r)
{
    return {r.AttackerLoss, r.AttackerOption, r.DefenderLoss, r.DefenderOption, r.Exploit, r.DefenderDG};
}

Tone sideTone(SurpriseSide side)
{
    // The surprise field: green when the attacker gains columns, red when
    // the defender does.
    switch (side) {
    case SurpriseSide::Attacker:
        return Tone::Good;
    case SurpriseSide::Defender:
        return Tone::Bad;
    case SurpriseSide::None:
        break;
    }
    return Tone::Plain;
}

// Rows sorted by falling chance, then by text: the likeliest first.
void sortByChance(std::vector<ChanceRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const ChanceRow& a, const ChanceRow& b) {
        if (a.chance != b.chance)
            return a.chance > b.chance;
        return a.text() < b.text();
    });
}

ChanceFact expectation(std::string label, const Fraction& value)
{
    return {std::move(label), value.decimalText(), value.text()};
}

} // namespace

ChanceReport GroundChances(const GroundChanceInputs& in)
{
    std::map<SurpriseSide, ChanceTally> sides;
    // Written by every run, so the last one with a given shift sets its label; the label fits the
    // whole row as long as a shift belongs to one side and one shift roll.
    std::map<int, std::pair<SurpriseSide, int>> shiftOf; // column shift -> side and shift roll
    std::map<int, ChanceTally> shifts;
    std::map<std::pair<int, int>, ChanceTally> columns; // raw, final
    std::map<ResultKey, std::pair<CombatResult, ChanceTally>> results;
    std::map<std::string, ChanceTally> errors;
    // Stays empty unless at least one look-up succeeds, which is how the code below tells a full
    // stop from a partial one.
    std::optional<std::int64_t> odds;
    ChanceTally defenderLoses, attackerLoses, defenderSteps, attackerSteps;

    ForEachWayTheDiceFall(
        [&](const RollDiceFn& roll) {
            // Both rolls come before the look-up, so a failed look-up does not shorten the run's
            // dice. They also stand outside the try: an ActionError from either ends the whole
            // calculation.
            GroundRun run{RollSurprise(roll, in.ratings, in.overrun), std::nullopt, {}};
            const CombatRoll combat = RollCombat(roll, in.ratings);
            try {
                run.outcome = LookUpGroundCombat(in.ratio, in.terrain, run.surprise.columnShift, combat.row);
            } catch (const ActionError& e) {
                // Kept as data, since an exception leaving this lambda would end the walk and lose
                // the remaining runs.
                run.error = e.message();
            }
            return run;
        },
        [&](const GroundRun& run, const Fraction& chance) {
            // Counted before the outcome is tested, so that surprise and shift cover failed runs
            // too and their chances sum to 1.
            sides[run.surprise.side] += chance;
            shiftOf[run.surprise.columnShift] = {run.surprise.side, run.surprise.shiftRoll};
            shifts[run.surprise.columnShift] += chance;
            if (!run.outcome) {
                errors[run.error] += chance;
                return;
            }
            const CombatOutcome& outcome = *run.outcome;
            odds = outcome.odds;
            columns[{outcome.rawColumn, outcome.finalColumn}] += chance;
            // A new key starts with a default result and an empty tally; the assignment fills in
            // the result, and repeats it for later runs with the same key.
            auto& [result, resultChance] = results[keyOf(outcome.result)];
            result = outcome.result;
            resultChance += chance;
            if (outcome.result.DefenderLoss > 0)
                defenderLoses += chance;
            if (outcome.result.AttackerLoss > 0)
                attackerLoses += chance;
            // Weighting each loss by its chance makes the tally the expected loss: a run of chance
            // 1/36 that costs 2 steps adds 2/36.
            defenderSteps.add(chance, outcome.result.DefenderLoss);
            attackerSteps.add(chance, outcome.result.AttackerLoss);
        });

    ChanceRows surprise;
    // Indexing creates an empty tally for a side that never came up, so its row shows a chance of
    // 0 instead of going missing.
    surprise.rows.push_back(MakeRow("Attacker surprise", sides[SurpriseSide::Attacker].value(), Tone::Good));
    surprise.rows.push_back(MakeRow("No surprise", sides[SurpriseSide::None].value()));
    surprise.rows.push_back(MakeRow("Defender surprise", sides[SurpriseSide::Defender].value(), Tone::Bad));

    ChanceRows shiftRows;
    // Walks the map backwards, so the highest column shift comes first. Each shift is also in
    // shiftOf, as every run writes both maps.
    for (auto it = shifts.rbegin(); it != shifts.rend(); ++it) {
        const auto [side, shiftRoll] = shiftOf[it->first];
        shiftRows.rows.push_back(MakeRow(SurpriseText(side, shiftRoll), it->second.value(), sideTone(side)));
    }

    ChanceReport report;
    const std::string resultTitle = "Result (attacker / defender)";

    // The look-up stopped whatever the dice (odds beyond every column): the
    // surprise is shown before the stop, and nothing after it is known.
    if (!odds) {
        // Without odds every run has failed, and the walk makes at least one run, so there is a
        // message to take. With several, the first in text order is shown.
        report.add(resultTitle, ChanceStop{errors.begin()->first});
        report.add("Surprise", std::move(surprise));
        report.add("Column shift", std::move(shiftRows));
        return report;
    }

    // What a player asks first, what happens to each side, leads; how it
    // comes about follows.
    ChanceRows losses;
    // One combat can cost both sides steps, so these two chances can overlap and need not sum to
    // 1.
    losses.exclusive = false;
    losses.rows.push_back(MakeRow("Defender loses at least one step", defenderLoses.value()));
    losses.rows.push_back(MakeRow("Attacker loses at least one step", attackerLoses.value()));
    report.add("Losses", std::move(losses));

    ChanceRows expected;
    expected.exclusive = false; // figures, not outcomes
    expected.facts.push_back(expectation("Defender", defenderSteps.value()));
    expected.facts.push_back(expectation("Attacker", attackerSteps.value()));
    report.add("Expected steps lost", std::move(expected));

    ChanceRows resultRows;
    for (const auto& [key, entry] : results) {
        const auto& [result, chance] = entry;
        // Built by hand because the row has two texts, attacker then defender, each with its own
        // tone, and one chance for the pair.
        resultRows.rows.push_back(
            {{{AttackerResultText(result, in.overrun), AttackerHarmed(result) ? Tone::Bad : Tone::Good},
              {DefenderResultText(result), DefenderHarmed(result) ? Tone::Bad : Tone::Good}},
             chance.value()});
    }
    // Runs that failed while others succeeded get rows as well; without them the section would sum
    // to less than 1.
    for (const auto& [message, chance] : errors)
        resultRows.rows.push_back(MakeRow(message, chance.value(), Tone::Bad));
    // Sorted once the errors are in, so that they too are placed by their chance.
    sortByChance(resultRows.rows);
    report.add(resultTitle, std::move(resultRows));

    ChanceRows details;
    details.facts.push_back({"Odds", OddsText(*odds), {}});
    // Backwards again: highest raw column first, and within it the highest final column.
    for (auto it = columns.rbegin(); it != columns.rend(); ++it)
        details.rows.push_back(MakeRow("Column " + ColumnText(it->first.first, it->first.second), it->second.value()));
    // The failed runs have no column, so their messages make up the rest of the chances here as
    // well.
    for (const auto& [message, chance] : errors)
        details.rows.push_back(MakeRow(message, chance.value(), Tone::Bad));
    report.add("Odds and columns", std::move(details));

    report.add("Surprise", std::move(surprise));
    report.add("Column shift", std::move(shiftRows));
    return report;
}

} // namespace talvex
