// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/BarrageTab.h"

#include "core/barrage/BarrageResolver.h"
#include "core/barrage/BarrageTables.h"
#include "core/errors/ValuePosition.h"
#include "tabs/BarrageChoices.h"
#include "tabs/NumberFormat.h"
#include "tabs/SessionDice.h"
#include "tabs/TerrainChoices.h"
#include "tabs/Words.h"

#include <array>
#include <cstddef>

namespace talvex::tabs {

BarrageTab::BarrageTab(SessionDice& dice, const NumberFormat& numbers) : dice_(dice), numbers_(numbers)
{
    // The column list is empty until this runs; resetBarrage fills it by way of pickTarget.
    resetBarrage();
}

void BarrageTab::pickAttacker(BarrageAttacker picked)
{
    inputs.unit.attacker = picked;
    // Set on each pick, not only on a change: picking Artillery again ticks a spotter the player
    // had unticked.
    inputs.unit.spotter = inputs.unit.attacker != BarrageAttacker::Ship;
    spotterEnabled_ = inputs.unit.spotter;
}

void BarrageTab::pickTarget(BarrageTarget picked)
{
    inputs.target = picked;
    // Only the modifiers of the target go back to their start. The attacker and the spotter stay,
    // as do the supply and facility inputs.
    inputs.unit.re = ReBand::Over1To3;
    inputs.unit.terrain = Terrain::Open;
    inputs.unit.hedgehog = HedgehogLevel::None;
    inputs.unit.strategicMove = false;
    panel_ = inputs.target;
    resetColumnList(inputs.target);
}

void BarrageTab::resetColumnList(BarrageTarget shown)
{
    // The points each target's table starts from.
    static constexpr std::array<const char*, kValueCount<BarrageTarget>> kStartPoints{"8", "8", "13", "11"};
    // The start points are found by the target's position, so their order must follow the
    // BarrageTarget values. This lookup and the table's come before the list is cleared.
    const char* const start = kStartPoints[ValuePosition("BarrageTab::resetColumnList", "target type", shown)];
    const BarrageTable& table = BarrageTableOfTarget(shown);

    columnLines_.clear();
    // Table columns count from 1 and the list's lines from 0, so column 1 lands in
    // columnLines_[0].
    for (int k = 1; k <= table.columnCount(); ++k)
        columnLines_.push_back(ColumnListLine(table, k));
    pickedLine_.reset();
    ++columnListFills_;
    inputs.points = start;
}

void BarrageTab::pickLine(int line)
{
    const BarrageTable& table = BarrageTableOfTarget(inputs.target);
    const std::size_t position = CheckedPosition("BarrageTab::pickLine", "line", line, 0, table.columnCount() - 1);
    inputs.points = std::to_string(table.threshold(static_cast<int>(position) + 1));
    pickedLine_ = line;
}

BarrageChanceInputs BarrageTab::chanceInputs() const
{
    BarrageChanceInputs in;
    in.points = numbers_.readReal(inputs.points);
    in.target = inputs.target;
    in.unit = inputs.unit;
    // The unit inputs hold a target of their own, which pickTarget does not set. Without this copy
    // the unit resolution could work with a target other than the one picked.
    in.unit.target = inputs.target;
    in.supply = inputs.supply;
    in.facility = inputs.facility;
    return in;
}

void BarrageTab::resolveBarrage()
{
    ValuePosition("BarrageTab::resolveBarrage", "target type",
                  inputs.target); // a target outside the type rolls nothing
    // The dice are rolled, and counted, before the points are read.
    BarrageOutcome outcome;
    switch (inputs.target) {
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship: {
        // Separate statements fix the order of the dice, the 2d6 before the kicker. chanceInputs
        // comes after them in each case, as it may throw on the points.
        const int barrageRoll = dice_.roll(2);
        const int kicker = dice_.roll(1);
        const BarrageChanceInputs in = chanceInputs();
        outcome = ResolveUnitBarrage(barrageRoll, kicker, in.points, in.unit);
        break;
    }
    case BarrageTarget::Supply: {
        const int supplyRoll = dice_.roll(1);
        const BarrageChanceInputs in = chanceInputs();
        outcome = ResolveSupplyBarrage(supplyRoll, in.points, in.supply);
        break;
    }
    case BarrageTarget::Facility: {
        const int facilityRoll = dice_.roll(1);
        const BarrageChanceInputs in = chanceInputs();
        outcome = ResolveFacilityBarrage(facilityRoll, in.points, in.facility);
        break;
    }
    }
    // The three fields are written together once the outcome is complete, so they belong to the
    // same barrage.
    result.show(outcome.result, outcome.adverse ? FieldTone::Bad : FieldTone::Good);
    column.show(outcome.columns);
    roll.show(outcome.dice);
}

void BarrageTab::resetBarrage()
{
    // This resets the inputs alone. The spotter's usability, the panel and the column list lie
    // outside them, so the two picks below are run to bring those back, which also counts as a new
    // fill of the list.
    inputs = {};
    pickAttacker(inputs.unit.attacker);
    pickTarget(inputs.target);
    for (ResultField* field : {&result, &column, &roll})
        field->clear();
}

std::string BarrageTab::inputsText() const
{
    // The points go in as typed, so text that readReal would refuse does not stop the wording. At
    // the start this gives "Artillery at Ground Unit, 8 points" if the attacker is Artillery.
    const std::string text = CaptionOf(kAttackerItems, inputs.unit.attacker) + " at "
                             + CaptionOf(kTargetItems, inputs.target) + ", " + inputs.points + " points";
    switch (inputs.target) {
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship:
        return text + "; " + CaptionOf(kReItems, inputs.unit.re) + " RE's, "
               + CaptionOf(kTerrainItems, inputs.unit.terrain) + ", hedgehog "
               + CaptionOf(kHedgehogItems, inputs.unit.hedgehog) + "; "
               + OnOff(inputs.unit.strategicMove, "strategic move") + "; " + OnOff(inputs.unit.spotter, "spotter");
    case BarrageTarget::Supply:
        return text + "; " + CaptionOf(kSupplyPointsItems, inputs.supply.supplyPoints) + ", "
               + CaptionOf(kTerrainItems, inputs.supply.terrain) + "; " + OnOff(inputs.supply.hedgehog, "hedgehog");
    case BarrageTarget::Facility:
        return text + "; " + CaptionOf(kFacilityItems, inputs.facility);
    }
    // Reached only by a target outside the cases above, which gets the common part alone.
    return text;
}

} // namespace talvex::tabs
