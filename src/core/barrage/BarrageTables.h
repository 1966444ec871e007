// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The three barrage tables: against ground units and ships, against supply,
// and against facilities. Each is four constant arrays with one entry per
// column (thresholds, costs, labels) and a results grid with one row per die
// roll; `BarrageTable` reads any of them the same way.

#include "core/barrage/BarrageTypes.h"
#include "core/errors/InternalError.h"
#include "core/numbers/Extended.h"
#include "core/tables/ColumnIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace talvex {

// One barrage table. Columns are numbered from 1; column k covers the points
// from its threshold up to the next column's threshold, the last column is
// open-ended. Points below the first threshold fall into no column (0), for
// which the table holds nothing: callers pass k from 1 to columnCount().
struct BarrageTable {
    std::span<const std::int32_t> columns;    // thresholds, strictly ascending
    std::span<const std::int32_t> costs;      // shown followed by "T"
    std::span<const std::string_view> labels; // at most 9 characters
    std::span<const std::int32_t> results;    // row-major, one row per roll
    int firstRoll;                            // the roll of the first row

    constexpr int columnCount() const { return static_cast<int>(columns.size()); }
    constexpr int rowCount() const { return static_cast<int>(results.size() / columns.size()); }
    constexpr int lastRoll() const { return firstRoll + rowCount() - 1; }

    // Column k's entries; a k outside 1..columnCount() throws InternalError.
    constexpr std::int32_t threshold(int k) const { return columns[columnPosition("BarrageTable::threshold", k)]; }
    constexpr std::int32_t cost(int k) const { return costs[columnPosition("BarrageTable::cost", k)]; }
    constexpr std::string_view label(int k) const { return labels[columnPosition("BarrageTable::label", k)]; }
    // The cell of die roll `roll` (firstRoll..lastRoll) in column k; any other
    // roll or column throws InternalError.
    constexpr std::int32_t result(int roll, int k) const
    {
        const std::size_t row = CheckedPosition("BarrageTable::result", "roll", roll, firstRoll, lastRoll());
        return results[row * columns.size() + columnPosition("BarrageTable::result", k)];
    }

    // The column of a number of barrage points, compared without rounding:
    // 0 below the first threshold, columnCount() at or above the last.
    int column(Extended points) const { return ColumnIndex(columns, points); }

private:
    constexpr std::size_t columnPosition(const char* reader, int k) const
    {
        return CheckedPosition(reader, "column", k, 1, columnCount());
    }
};

// Against ground units and ships; rows by the Barrage DR (2d6, 2 to 12);
// result codes 0 to 6.
extern const std::array<std::int32_t, 11> UnitBarrageColumns;
extern const std::array<std::int32_t, 11> UnitBarrageCosts;
extern const std::array<std::string_view, 11> UnitBarrageLabels;
extern const std::array<std::int32_t, std::size_t{11} * 11> UnitBarrageResults;
extern const BarrageTable UnitBarrage;

// Against supply; rows by 1d6; percentages, 0 for no effect.
extern const std::array<std::int32_t, 8> SupplyBarrageColumns;
extern const std::array<std::int32_t, 8> SupplyBarrageCosts;
extern const std::array<std::string_view, 8> SupplyBarrageLabels;
extern const std::array<std::int32_t, std::size_t{6} * 8> SupplyBarrageResults;
extern const BarrageTable SupplyBarrage;

// Against facilities; rows by 1d6; sets of the FacilityBit flags.
extern const std::array<std::int32_t, 6> FacilityBarrageColumns;
extern const std::array<std::int32_t, 6> FacilityBarrageCosts;
extern const std::array<std::string_view, 6> FacilityBarrageLabels;
extern const std::array<std::int32_t, std::size_t{6} * 6> FacilityBarrageResults;
extern const BarrageTable FacilityBarrage;

// The flag bits of a facility cell.
enum FacilityBit : std::int32_t {
    kFacilityNothing = 1, // set only where no other bit is; never tested
    kFacilityAirBase = 2, // the air-base result
    kFacilityOneHit = 4,
    kFacilityTwoHits = 8,
    kFacilityInterdicted = 16, // railroads
};

// The table of a target type: ground units and ships share the unit table.
const BarrageTable& BarrageTableOfTarget(BarrageTarget target);

} // namespace talvex
