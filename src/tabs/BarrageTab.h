// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/barrage/BarrageResolver.h"
#include "core/barrage/BarrageTypes.h"
#include "core/chances/BarrageChances.h"
#include "core/tables/Terrain.h"
#include "tabs/ResultField.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvex::tabs {

class SessionDice;
class NumberFormat;

// What the player edits on the Barrage tab, as start-up and "Reset" leave
// it: the picks as game values, the boxes as ticked, the points as typed.
// The modifiers are the rules' own inputs of each target's resolution.
struct BarrageInputs {
    BarrageTarget target = BarrageTarget::GroundUnit;
    std::string points = "8";     // the start of the ground units' table
    UnitBarrageInputs unit{};     // the attacker; against ground units and ships
    SupplyBarrageInputs supply{}; // against supply
    FacilityKind facility = FacilityKind::AirBase;
};

// The Barrage tab: barrage against ground units, ships, supply and
// facilities, with the column list of the chosen target's table.
class BarrageTab {
public:
    BarrageTab(SessionDice& dice, const NumberFormat& numbers);

    BarrageInputs inputs;

    // What it shows.
    ResultField result; // "Barrage Result": red when adverse, green otherwise
    ResultField column; // "Column (Original/Final)"
    ResultField roll;   // "Barrage DR / Kicker"
    // The target whose modifiers are shown (ships have none).
    BarrageTarget panel() const { return panel_; }
    // Whether the spotter box can be ticked: not for a ship's barrage.
    bool spotterEnabled() const { return spotterEnabled_; }
    // The column list of the target's table, a line per column, and the line
    // picked in it (from 0), if any.
    const std::vector<std::string>& columnLines() const { return columnLines_; }
    std::optional<int> pickedLine() const { return pickedLine_; }
    // How many times the column list has been filled: each fill is a list
    // anew, with no line picked or marked.
    std::uint64_t columnListFills() const { return columnListFills_; }

    // The player picks the attacker: a ship fires without a spotter, any
    // other attacker with one.
    void pickAttacker(BarrageAttacker picked);
    // The player picks the target: the unit modifiers back to their start,
    // its panel shown, its table's column list and its starting points.
    void pickTarget(BarrageTarget picked);
    // The player picks line `line` (from 0) of the column list: the points
    // become its column's threshold.
    void pickLine(int line);
    // "Resolve Barrage": the dice first (2d6 and a kicker for ground units
    // and ships, 1d6 otherwise), then the points; points it cannot read stop
    // it with the dice counted and nothing written.
    void resolveBarrage();
    // "Reset": every input back to its start, every result cleared.
    void resetBarrage();

    // The inputs "Resolve Barrage" reads, read as it reads them, without its
    // dice: throws where it would stop after them.
    BarrageChanceInputs chanceInputs() const;
    // The inputs in words, as the player set them: the attacker, the target
    // and the points, then what the target's resolution reads.
    std::string inputsText() const;

private:
    // Fills the column list with `shown`'s table and sets its starting points.
    void resetColumnList(BarrageTarget shown);

    SessionDice& dice_;
    const NumberFormat& numbers_;

    BarrageTarget panel_ = BarrageTarget::GroundUnit;
    bool spotterEnabled_ = true;
    std::vector<std::string> columnLines_;
    std::optional<int> pickedLine_;
    std::uint64_t columnListFills_ = 0;
};

} // namespace talvex::tabs
