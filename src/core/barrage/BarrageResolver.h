// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The barrage resolvers: from the inputs as read and the dice as rolled to
// what the Barrage tab writes. The dice come first and are passed in, so the
// window rolls them before it reads the points: a points text that cannot be
// read stops the action with the dice already counted and nothing written.

#include "core/barrage/BarrageTables.h"
#include "core/barrage/BarrageTypes.h"
#include "core/tables/Terrain.h"

#include <string>

namespace talvex {

// What the tab shows: the result in words and its colour, the column field
// and the dice field.
struct BarrageOutcome {
    std::string result;
    bool adverse = false; // red; otherwise green
    std::string columns;
    std::string dice;
};

// --- Ground units and ships ---

// The defaults are the tab's after a reset.
struct UnitBarrageInputs {
    BarrageAttacker attacker = BarrageAttacker::Artillery;
    BarrageTarget target = BarrageTarget::GroundUnit; // a ground unit or a ship
    ReBand re = ReBand::Over1To3;
    Terrain terrain = Terrain::Open;
    HedgehogLevel hedgehog = HedgehogLevel::None;
    bool strategicMove = false;
    bool spotter = true;
};

// The column shift of the unit and ship table: the sum of every modifier
// that applies, whatever the target type. A value outside its type throws
// InternalError.
int UnitBarrageShift(const UnitBarrageInputs& in);

// The weaker code of a barrage fired by a ship at a ground unit, applied once.
int WeakenShipAtGroundUnit(int code);

// The words of a unit or ship result code (after any weakening); the kicker,
// the target, the spotter and the hedgehog decide codes 2 and 3.
std::string UnitBarrageResultText(int code, int kicker, const UnitBarrageInputs& in);

// barrageDR: the 2d6 roll; kicker: the 1d6 roll made with it.
BarrageOutcome ResolveUnitBarrage(int barrageDR, int kicker, Extended points, const UnitBarrageInputs& in);

// --- Supply ---

struct SupplyBarrageInputs {
    SupplyPoints supplyPoints = SupplyPoints::ZeroTo5;
    Terrain terrain = Terrain::Open;
    bool hedgehog = false;
};

int SupplyBarrageShift(const SupplyBarrageInputs& in);

// roll: the 1d6 roll.
BarrageOutcome ResolveSupplyBarrage(int roll, Extended points, const SupplyBarrageInputs& in);

// --- Facilities ---

// The words of a facility cell for a kind of facility: its applicable bits
// tried in their fixed order, the first set one deciding; empty when none is.
// A kind outside FacilityKind throws InternalError.
std::string FacilityResultText(std::int32_t flags, FacilityKind facility);

// roll: the 1d6 roll. No modifier applies. Points below the first threshold
// hit nothing: "no effect", and the column field shows 0.
BarrageOutcome ResolveFacilityBarrage(int roll, Extended points, FacilityKind facility);

// --- The column list ---

// Line k of the tab's column list: the label left-aligned in 10 characters,
// then the cost and "T".
std::string ColumnListLine(const BarrageTable& table, int k);

} // namespace talvex
