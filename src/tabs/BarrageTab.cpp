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
    resetBarrage();
}

void BarrageTab::pickAttacker(BarrageAttacker picked)
{
    attacker = picked;
    spotter = attacker != BarrageAttacker::Ship;
    spotterEnabled_ = spotter;
}

void BarrageTab::pickTarget(BarrageTarget picked)
{
    target = picked;
    re = ReBand::Over1To3;
    unitTerrain = Terrain::Open;
    hedgehog = HedgehogLevel::None;
    strategicMove = false;
    panel_ = target;
    resetColumnList(target);
}

void BarrageTab::resetColumnList(BarrageTarget shown)
{
    // The points each target's table starts from.
    static constexpr std::array<const char*, kValueCount<BarrageTarget>> kStartPoints{"8", "8", "13", "11"};
    const char* const start = kStartPoints[ValuePosition("BarrageTab::resetColumnList", "target type", shown)];
    const BarrageTable& table = BarrageTableOfTarget(shown);

    columnLines_.clear();
    for (int k = 1; k <= table.columnCount(); ++k)
        columnLines_.push_back(ColumnListLine(table, k));
    pickedLine_.reset();
    ++columnListFills_;
    points = start;
}

void BarrageTab::pickLine(int line)
{
    const BarrageTable& table = BarrageTableOfTarget(target);
    const std::size_t position = CheckedPosition("BarrageTab::pickLine", "line", line, 0, table.columnCount() - 1);
    points = std::to_string(table.threshold(static_cast<int>(position) + 1));
    pickedLine_ = line;
}

BarrageChanceInputs BarrageTab::chanceInputs() const
{
    BarrageChanceInputs in;
    in.points = numbers_.readReal(points);
    in.target = target;
    in.unit.attacker = attacker;
    in.unit.target = target;
    in.unit.re = re;
    in.unit.terrain = unitTerrain;
    in.unit.hedgehog = hedgehog;
    in.unit.strategicMove = strategicMove;
    in.unit.spotter = spotter;
    in.supply.supplyPoints = supplyPoints;
    in.supply.terrain = supplyTerrain;
    in.supply.hedgehog = supplyHedgehog;
    in.facility = facility;
    return in;
}

void BarrageTab::resolveBarrage()
{
    ValuePosition("BarrageTab::resolveBarrage", "target type", target); // a target outside the type rolls nothing
    // The dice are rolled, and counted, before the points are read.
    BarrageOutcome outcome;
    switch (target) {
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship: {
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
    result.show(outcome.result, outcome.adverse ? FieldTone::Bad : FieldTone::Good);
    column.show(outcome.columns);
    roll.show(outcome.dice);
}

void BarrageTab::resetBarrage()
{
    pickAttacker(BarrageAttacker::Artillery);
    pickTarget(BarrageTarget::GroundUnit);
    supplyPoints = SupplyPoints::ZeroTo5;
    supplyTerrain = Terrain::Open;
    supplyHedgehog = false;
    facility = FacilityKind::AirBase;
    for (ResultField* field : {&result, &column, &roll})
        field->clear();
}

std::string BarrageTab::inputsText() const
{
    std::string inputs = CaptionOf(kAttackerItems, attacker) + " at " + CaptionOf(kTargetItems, target) + ", " + points
                         + " points";
    switch (target) {
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship:
        return inputs + "; " + CaptionOf(kReItems, re) + " RE's, " + CaptionOf(kTerrainItems, unitTerrain)
               + ", hedgehog " + CaptionOf(kHedgehogItems, hedgehog) + "; " + OnOff(strategicMove, "strategic move")
               + "; " + OnOff(spotter, "spotter");
    case BarrageTarget::Supply:
        return inputs + "; " + CaptionOf(kSupplyPointsItems, supplyPoints) + ", "
               + CaptionOf(kTerrainItems, supplyTerrain) + "; " + OnOff(supplyHedgehog, "hedgehog");
    case BarrageTarget::Facility:
        return inputs + "; " + CaptionOf(kFacilityItems, facility);
    }
    return inputs;
}

} // namespace talvex::tabs
