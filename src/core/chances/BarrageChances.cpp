// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/BarrageChances.h"

#include "core/chances/DiceWalk.h"

#include <map>
#include <utility>

namespace talvex {
namespace {

// Plays one barrage with whatever dice the roll function hands out, and from that builds the
// chance of each distinct result. The dice walk calls resolve for the ways the dice can fall, and
// BarrageChances merges equal outcomes into one row.
BarrageOutcome resolve(const BarrageChanceInputs& in, const RollDiceFn& roll)
{
    switch (in.target) {
    case BarrageTarget::Supply:
        return ResolveSupplyBarrage(roll(1), in.points, in.supply);
    case BarrageTarget::Facility:
        return ResolveFacilityBarrage(roll(1), in.points, in.facility);
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship:
        break;
    }
    UnitBarrageInputs unit = in.unit;
    unit.target = in.target;
    // Drawn in separate statements because C++ leaves the evaluation order of function arguments
    // open.
    const int barrageDR = roll(2); // then the kicker
    const int kicker = roll(1);
    return ResolveUnitBarrage(barrageDR, kicker, in.points, unit);
}

} // namespace

ChanceReport BarrageChances(const BarrageChanceInputs& in)
{
    ChanceRows section;
    std::map<std::pair<std::string, bool>, std::size_t> rowOf;
    std::string columns;
    ForEachWayTheDiceFall(
        [&](const RollDiceFn& roll) { return resolve(in, roll); },
        [&](const BarrageOutcome& outcome, const Fraction& chance) {
            columns = outcome.columns;
            // The colour is part of the key, so equal words painted differently keep separate
            // rows. The map stores positions because growing the vector may move its rows.
            const auto [it, added] = rowOf.try_emplace({outcome.result, outcome.adverse}, section.rows.size());
            if (added)
                section.rows.push_back(MakeRow(outcome.result, Fraction(0), outcome.adverse ? Tone::Bad : Tone::Good));
            section.rows[it->second].chance += chance;
        });
    section.facts.push_back({"Column", columns, {}});
    ChanceReport report;
    report.add("Barrage", std::move(section));
    return report;
}

} // namespace talvex
