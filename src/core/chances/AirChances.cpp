// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/AirChances.h"

#include "core/air/AirCombat.h"
#include "core/air/Flak.h"
#include "core/chances/DiceWalk.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace talvex {

// Works out exact chances for air combat and for flak by running the resolvers themselves on dice
// supplied by a dice walk, so the rules are not restated here. Air combat needs one walk, whose
// outcomes are looked up to fill a fixed list of rows. Flak needs two: the first gives the aborts
// and the hit, the second which planes suffer them, and the chances of both are multiplied and
// summed. Both functions return their figures as titled report sections.
ChanceReport AtAChances(std::int64_t attackerRating, std::int64_t defenderRating)
{
    using Key = std::pair<AtAAbort, bool>;
    // The key keeps just what tells results apart, so different dice that end the same way are
    // summed under one entry.
    const auto chances = OutcomeChances<Key>([&](const RollDiceFn& roll) {
        const AtAResult result = ResolveAtA(RollAtADice(roll), attackerRating, defenderRating);
        return Key{result.abort, result.hit};
    });
    // All six results, those that cannot come up included, in the order the
    // rules list them.
    ChanceRows section;
    for (const AtAAbort abort : {AtAAbort::Attacker, AtAAbort::Both, AtAAbort::Defender}) {
        for (const bool hit : {false, true}) {
            // A result no dice can produce has no entry in the map; its row is still written, with
            // chance 0.
            const auto found = chances.find({abort, hit});
            section.rows.push_back(
                MakeRow(AtAResultText({0, 0, abort, hit}), found != chances.end() ? found->second : Fraction(0)));
        }
    }
    ChanceReport report;
    report.add("Air to air", std::move(section));
    return report;
}

ChanceReport FlakChances(std::int64_t flakPoints, int planes)
{
    // The flak dice first; then, for each number of aborts with or without a
    // hit, the planes the re-rolled single dice pick.
    using Stage = std::pair<int, bool>; // aborts, hit
    // Keying by aborts and hit alone means the plane selection below is walked once per distinct
    // pair, not once per flak roll.
    const auto stages = OutcomeChances<Stage>([&](const RollDiceFn& roll) {
        const FlakOutcome outcome = FlakOutcomeFor(RollFlakDice(roll), flakPoints);
        return Stage{outcome.aborts, outcome.hit};
    });

    std::array<Fraction, 4> aborts{};
    Fraction planeHit;
    // Indexed by plane from 0, then by PlaneFate's numeric value, which must therefore stay within
    // 0 to 2.
    std::vector<std::array<Fraction, 3>> fates(static_cast<std::size_t>(planes));
    for (const auto& [stage, stageChance] : stages) {
        // The clamp keeps the index inside the four slots; a count above 3 would be tallied as 3.
        aborts[static_cast<std::size_t>(std::clamp(stage.first, 0, 3))] += stageChance;
        const FlakOutcome outcome{0, 0, stage.first, stage.second};
        const auto selections = AcceptedOutcomeChances<std::vector<PlaneFate>>(
            [&](const RollDiceFn& roll) { return SelectFlakPlanes(planes, outcome, roll); },
            [](const std::vector<PlaneFate>& picked) {
                // Each plane that aborts took one accepted die.
                return static_cast<int>(
                    std::count_if(picked.begin(), picked.end(), [](PlaneFate fate) { return fate != PlaneFate::OK; }));
            });
        for (const auto& [picked, pickChance] : selections) {
            // The selection is conditional on the stage, so the two chances multiply: a stage of
            // 1/6 with a pick of 1/4 contributes 1/24.
            const Fraction chance = stageChance * pickChance;
            // Counted once per selection, not per plane, so this stays the chance that some plane
            // is hit.
            if (std::find(picked.begin(), picked.end(), PlaneFate::HitAndAbort) != picked.end())
                planeHit += chance;
            // A selection gives every plane in it one fate, so its whole chance is added once for
            // each plane.
            for (std::size_t plane = 0; plane < picked.size(); ++plane)
                fates[plane][static_cast<std::size_t>(picked[plane])] += chance;
        }
    }

    ChanceReport report;
    ChanceRows abortSection;
    for (int n = 0; n <= 3; ++n)
        abortSection.rows.push_back(
            MakeRow(std::to_string(n) + (n == 1 ? " abort" : " aborts"), aborts[static_cast<std::size_t>(n)]));
    report.add("Aborts", std::move(abortSection));

    ChanceRows hitSection;
    hitSection.rows.push_back(MakeRow("A plane is hit", planeHit));
    hitSection.rows.push_back(MakeRow("No plane is hit", Fraction(1) - planeHit));
    report.add("Hit", std::move(hitSection));

    // Titles count planes from 1 and the tally from 0: "Plane 1" reads fates[0].
    for (int plane = 1; plane <= planes; ++plane) {
        ChanceRows planeSection;
        for (const PlaneFate fate : {PlaneFate::OK, PlaneFate::Abort, PlaneFate::HitAndAbort})
            planeSection.rows.push_back(
                MakeRow(PlaneFateText(fate), // the section names the plane
                        fates[static_cast<std::size_t>(plane - 1)][static_cast<std::size_t>(fate)]));
        report.add("Plane " + std::to_string(plane), std::move(planeSection));
    }
    return report;
}

} // namespace talvex
