// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The barrage resolvers: from the inputs as read and the dice as rolled to
// what the Barrage tab writes. The dice come first and are passed in, so the
// window rolls them before it reads the points: a points text that cannot be
// read stops the action with the dice already counted and nothing written.

#include "BarrageTables.h"

#include <string>

namespace talvex {

// Positions in the tab's drop-down lists.
namespace barrage {
enum Target { kTargetGroundUnit = 0, kTargetShip = 1, kTargetSupply = 2, kTargetFacility = 3 };
enum Attacker { kArtillery = 0, kShip = 1, kAirShort = 2, kAirNormal = 3, kAirLong = 4 };
enum Hedgehog { kHedgehogNone = 0, kHedgehogOneOrTwo = 1, kHedgehogThreeOrFour = 2 };
enum Terrain { kOpen = 0, kClose = 1, kVeryClose = 2, kExtrClose = 3 };
} // namespace barrage
enum class FacilityKind { AirBase = 0, Port = 1, Railroad = 2 };

// What the tab shows: the result in words and its colour, the column field
// and the dice field.
struct BarrageOutcome {
    std::string result;
    bool adverse = false; // red; otherwise green
    std::string columns;
    std::string dice;
};

// --- Ground units and ships ---

struct UnitBarrageInputs {
    int attacker = barrage::kArtillery;
    int target = barrage::kTargetGroundUnit;
    int re = 1; // "1 or less" 0 ... "6.1 +" 5
    int terrain = barrage::kOpen;
    int hedgehog = barrage::kHedgehogNone;
    bool strategicMove = false;
    bool spotter = true;
};

// The column shift of the unit and ship table: the sum of every modifier
// that applies, whatever the target type.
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
    int supplyPoints = 0; // "0 to 5 Points" 0, "5 to 14.9 Points" 1, "15+ Points" 2
    int terrain = barrage::kOpen;
    bool hedgehog = false;
};

int SupplyBarrageShift(const SupplyBarrageInputs& in);

// roll: the 1d6 roll.
BarrageOutcome ResolveSupplyBarrage(int roll, Extended points, const SupplyBarrageInputs& in);

// --- Facilities ---

// The words of a facility cell for a kind of facility: its applicable bits
// tried in their fixed order, the first set one deciding; empty when none is.
std::string FacilityResultText(std::int32_t flags, FacilityKind facility);

// roll: the 1d6 roll. No modifier applies. Points below the first threshold
// hit nothing: "no effect", and the column field shows 0.
BarrageOutcome ResolveFacilityBarrage(int roll, Extended points, FacilityKind facility);

// --- The column list ---

// Line k of the tab's column list: the label left-aligned in 10 characters,
// then the cost and "T".
std::string ColumnListLine(const BarrageTable& table, int k);

} // namespace talvex
