// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/barrage/BarrageResolver.h"

#include "core/errors/InternalError.h"

#include <algorithm>
#include <array>

namespace talvex {
namespace {

constexpr const char* kNoEffect = "no effect";
constexpr const char* kDG = "DG";
constexpr const char* kLoseOneStep = "Lose 1 Step, DG";

// The threshold of an unshifted column for the column field; column 0 (points
// below the first threshold) has none and shows as 0.
int shownThreshold(const BarrageTable& table, int column)
{
    return column >= 1 ? table.threshold(column) : 0;
}

std::string columnPair(const BarrageTable& table, int unshifted, int finalColumn)
{
    // The final column has been held within the table, so unlike the unshifted one it has a
    // threshold to show.
    return std::to_string(shownThreshold(table, unshifted)) + "/" + std::to_string(table.threshold(finalColumn));
}

// A shifted column held within the table: below 1 is 1, above the last the last.
int heldColumn(const BarrageTable& table, int column)
{
    // Points below the first threshold start from column 0 and are lifted to column 1 even without
    // a shift.
    return std::clamp(column, 1, table.columnCount());
}

} // namespace

int UnitBarrageShift(const UnitBarrageInputs& in)
{
    // The shift table of the unit and ship barrage, one row per modifier.
    static constexpr std::array<int, kValueCount<ReBand>> kReShift{-1, 0, +1, +2, +3, +4};
    // The last two levels shift alike; they differ only in UnitBarrageResultText, where code 2 can
    // still cost a step at OneOrTwo.
    static constexpr std::array<int, kValueCount<HedgehogLevel>> kHedgehogShift{0, -1, -1};
    static constexpr std::array<int, kValueCount<Terrain>> kTerrainShift{0, -1, -1, -2};
    static constexpr std::array<int, kValueCount<BarrageAttacker>> kAttackerShift{0, 0, +1, 0, -1};
    constexpr const char* kFunction = "UnitBarrageShift";

    // The target gives no shift. The call is there for its check alone, and its result is dropped.
    ValuePosition(kFunction, "target type", in.target);
    int shift = kReShift[ValuePosition(kFunction, "RE band", in.re)];
    shift += kHedgehogShift[ValuePosition(kFunction, "hedgehog level", in.hedgehog)];
    if (in.strategicMove)
        shift += 3;
    if (!in.spotter)
        shift -= 2;
    shift += kTerrainShift[ValuePosition(kFunction, "terrain", in.terrain)];
    shift += kAttackerShift[ValuePosition(kFunction, "attacker type", in.attacker)];
    // The sum is not bounded here; the resolver holds the column within the table. The third RE
    // band (+1), a strategic move (+3), no spotter (-2) and the second terrain (-1) add up to +1.
    return shift;
}

int WeakenShipAtGroundUnit(int code)
{
    // The position is the code from the table. Codes 2 and 3 both fall to 1, so the kicker no
    // longer matters for them, while 4 falls to 3, which turns a certain step loss into one that
    // needs a kicker of 4 or more.
    static constexpr std::array<int, 7> kWeaker{0, 1, 1, 1, 3, 4, 5};
    return kWeaker[CheckedPosition("WeakenShipAtGroundUnit", "code", code, 0, kWeaker.size() - 1)];
}

std::string UnitBarrageResultText(int code, int kicker, const UnitBarrageInputs& in)
{
    switch (code) {
    case 0:
        return kNoEffect;
    case 1:
        return kDG;
    case 2: {
        // Code 2 costs a step only with a kicker of 4 or more. A ground target must also be
        // spotted and no deeper in hedgehogs than OneOrTwo; a ship needs neither condition.
        const bool spotted = in.spotter
                             && (in.hedgehog == HedgehogLevel::None || in.hedgehog == HedgehogLevel::OneOrTwo);
        return kicker >= 4 && (in.target == BarrageTarget::Ship || spotted) ? kLoseOneStep : kDG;
    }
    case 3:
        // Unlike code 2, only the kicker decides here, whatever the target, spotter or hedgehog.
        return kicker >= 4 ? kLoseOneStep : kDG;
    case 4:
        return kLoseOneStep;
    case 5:
        return "Lose 2 Steps, DG";
    // Code 6 is read here, together with any value that has no case of its own.
    default:
        return "Lose 3 Steps, DG";
    }
}

BarrageOutcome ResolveUnitBarrage(int barrageDR, int kicker, Extended points, const UnitBarrageInputs& in)
{
    const BarrageTable& table = UnitBarrage;
    const int unshifted = table.column(points);
    // The modifiers are summed first and the column is held once, at the end. From column 2, a
    // total shift of -4 gives -2 and is held at 1.
    const int finalColumn = heldColumn(table, unshifted + UnitBarrageShift(in));
    int code = table.result(barrageDR, finalColumn);
    // The weakening works on the code, after the look-up, so the column text still shows the
    // shifted column that was read. Both the result text and the adverse flag then use the weaker
    // code.
    if (in.attacker == BarrageAttacker::Ship && in.target == BarrageTarget::GroundUnit)
        code = WeakenShipAtGroundUnit(code);

    BarrageOutcome out;
    out.result = UnitBarrageResultText(code, kicker, in);
    // DG alone already counts as adverse. Weakening cannot clear the flag, since it maps no other
    // code to 0.
    out.adverse = code != 0;
    out.columns = columnPair(table, unshifted, finalColumn);
    out.dice = std::to_string(barrageDR) + "/" + std::to_string(kicker);
    return out;
}

int SupplyBarrageShift(const SupplyBarrageInputs& in)
{
    static constexpr std::array<int, kValueCount<SupplyPoints>> kPointsShift{0, +1, +2};
    // The same Terrain type as in the unit barrage, but with its own, stronger shifts, so the two
    // tables cannot be shared.
    static constexpr std::array<int, kValueCount<Terrain>> kTerrainShift{0, -2, -2, -3};
    constexpr const char* kFunction = "SupplyBarrageShift";

    int shift = kPointsShift[ValuePosition(kFunction, "supply points", in.supplyPoints)];
    if (in.hedgehog)
        shift -= 1;
    shift += kTerrainShift[ValuePosition(kFunction, "terrain", in.terrain)];
    return shift;
}

BarrageOutcome ResolveSupplyBarrage(int roll, Extended points, const SupplyBarrageInputs& in)
{
    const BarrageTable& table = SupplyBarrage;
    const int unshifted = table.column(points);
    // As in the unit barrage, the shifts are summed before the column is held: column 1 with
    // supply points at +2 and terrain at -3 gives 0 and is held at 1.
    const int finalColumn = heldColumn(table, unshifted + SupplyBarrageShift(in));
    const int percent = table.result(roll, finalColumn);

    BarrageOutcome out;
    out.adverse = percent != 0;
    // The table's number is the percentage itself, and 0 is worded as no effect.
    out.result = percent != 0 ? std::to_string(percent) + "%" : kNoEffect;
    out.columns = columnPair(table, unshifted, finalColumn);
    out.dice = std::to_string(roll);
    return out;
}

std::string FacilityResultText(std::int32_t flags, FacilityKind facility)
{
    struct Reading {
        FacilityBit bit;
        const char* text;
    };
    // Each kind's applicable bits in the order they are tried.
    static constexpr std::array<Reading, 3> kAirBase{
        {{kFacilityAirBase, "AB"}, {kFacilityOneHit, "1 Hit & AB"}, {kFacilityTwoHits, "2 Hits & AB"}}};
    static constexpr std::array<Reading, 2> kPort{{{kFacilityOneHit, "1 Hit"}, {kFacilityTwoHits, "2 Hits"}}};
    static constexpr std::array<Reading, 1> kRailroad{{{kFacilityInterdicted, "Interdicted"}}};

    // Spans let lists of different lengths share one table, indexed in the order of FacilityKind.
    // The lists are static, so the spans stay valid.
    static constexpr std::array<std::span<const Reading>, kValueCount<FacilityKind>> kReadings{kAirBase, kPort,
                                                                                               kRailroad};

    // The first listed bit found in the flags decides the text, so the order within each list
    // matters when a cell carries several. Bits that do not concern this kind are never looked at.
    for (const Reading& r : kReadings[ValuePosition("FacilityResultText", "facility", facility)]) {
        if (flags & r.bit)
            return r.text;
    }
    // An empty text tells the caller that the cell holds nothing for this kind, for instance a
    // port where only the interdiction bit is set.
    return {};
}

BarrageOutcome ResolveFacilityBarrage(int roll, Extended points, FacilityKind facility)
{
    // Checked here too: points below the first column read no cell.
    ValuePosition("ResolveFacilityBarrage", "facility", facility);
    const BarrageTable& table = FacilityBarrage;
    // No modifiers apply and the column is not held within the table, so it can be 0 here, unlike
    // in the other two barrages.
    const int column = table.column(points);

    BarrageOutcome out;
    // This stands unless the cell yields a text for this facility further down.
    out.result = kNoEffect;
    out.adverse = false;
    out.dice = std::to_string(roll);
    if (column < 1) {
        // Below the first column nothing is hit, and there is no threshold to show.
        // (Built as a string, not assigned from the literal: GCC 12 at -O3 warns
        // of a false overlap in the literal's assignment.)
        out.columns = std::string("0");
        return out;
    }
    out.columns = std::to_string(table.threshold(column));
    if (std::string text = FacilityResultText(table.result(roll, column), facility); !text.empty()) {
        out.result = std::move(text);
        out.adverse = true;
    }
    return out;
}

std::string ColumnListLine(const BarrageTable& table, int k)
{
    CheckedPosition("ColumnListLine", "column", k, 1, table.columnCount());
    std::string line(table.label(k));
    // Labels are padded to ten characters so that the costs line up: a label of 6 gets 4 spaces. A
    // longer label is kept whole, and the test also keeps the unsigned difference from wrapping.
    if (line.size() < 10)
        line.append(10 - line.size(), ' ');
    return line + std::to_string(table.cost(k)) + "T";
}

} // namespace talvex
