// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The barrage resolvers with target, modifiers, points and dice from the
// fuzz data, as the Barrage tab calls them. Each result is checked against a
// reference: the column by binary search of the table's thresholds, the shift
// summed from the modifier tables of the rules, the cell read at the roll and
// the final column, and the words and colour of that cell.

#include "FuzzCheck.h"
#include "FuzzDice.h"
#include "FuzzInput.h"
#include "ReferenceArithmetic.h"
#include "core/barrage/BarrageResolver.h"
#include "core/barrage/BarrageTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

// Barrage points as the reader can give them: mostly a small whole number
// over a small divisor (near the thresholds), sometimes any finite double.
Extended takePoints(FuzzInput& input)
{
    if (input.pick(4) == 0) {
        const double raw = input.doubleBits();
        return std::isfinite(raw) ? raw : 0.0;
    }
    const Extended whole = static_cast<std::int16_t>(input.byte() | input.byte() << 8);
    return whole / Extended(1 + input.pick(16));
}

// The points compared with each threshold by the x87 unit.
int referenceColumn(const BarrageTable& table, Extended points)
{
    const auto past = std::upper_bound(
        table.columns.begin(), table.columns.end(), points,
        [](const Extended& p, std::int32_t threshold) { return reference::Compare(p, threshold) < 0; });
    return static_cast<int>(past - table.columns.begin());
}

std::string thresholdText(const BarrageTable& table, int column)
{
    return std::to_string(table.columns[static_cast<std::size_t>(column - 1)]);
}

void checkDice(const FuzzDice& dice, const BarrageOutcome& out)
{
    std::string expected;
    for (const FuzzDice::Call& call : dice.calls())
        expected += (expected.empty() ? "" : "/") + std::to_string(call.sum);
    FUZZ_CHECK(out.dice == expected, "dice field " + out.dice + ", rolled " + expected);
}

// The final half of the column field: the threshold of the final column.
void checkFinalColumnShown(const BarrageTable& table, const BarrageOutcome& out, int finalColumn)
{
    const std::string ending = "/" + thresholdText(table, finalColumn);
    FUZZ_CHECK(out.columns.size() > ending.size() && out.columns.ends_with(ending), "column field " + out.columns);
}

void checkUnit(FuzzInput& input, BarrageTarget target)
{
    UnitBarrageInputs in;
    in.target = target;
    in.attacker = static_cast<BarrageAttacker>(input.pick(5));
    in.re = static_cast<ReBand>(input.pick(6));
    in.terrain = static_cast<Terrain>(input.pick(4));
    in.hedgehog = static_cast<HedgehogLevel>(input.pick(3));
    in.strategicMove = input.flag();
    in.spotter = input.flag();
    const Extended points = takePoints(input);
    FuzzDice dice(input);
    const int barrageDR = dice.roll(2);
    const int kicker = dice.roll(1);
    const BarrageOutcome out = ResolveUnitBarrage(barrageDR, kicker, points, in);

    static constexpr std::array<int, 4> kTerrainShift{0, -1, -1, -2};
    static constexpr std::array<int, 5> kAttackerShift{0, 0, +1, 0, -1};
    const int shift = (static_cast<int>(in.re) - 1) + (in.hedgehog != HedgehogLevel::None ? -1 : 0)
                      + (in.strategicMove ? 3 : 0) + (in.spotter ? 0 : -2)
                      + kTerrainShift[static_cast<std::size_t>(in.terrain)]
                      + kAttackerShift[static_cast<std::size_t>(in.attacker)];
    const int finalColumn = std::clamp(referenceColumn(UnitBarrage, points) + shift, 1, 11);
    int code = UnitBarrageResults[static_cast<std::size_t>((barrageDR - 2) * 11 + finalColumn - 1)];
    if (in.attacker == BarrageAttacker::Ship && in.target == BarrageTarget::GroundUnit) {
        static constexpr std::array<int, 7> kWeaker{0, 1, 1, 1, 3, 4, 5};
        code = kWeaker[static_cast<std::size_t>(code)];
    }
    const bool spotted = in.target == BarrageTarget::Ship || (in.spotter && in.hedgehog != HedgehogLevel::ThreeOrFour);
    static constexpr std::array<const char*, 7> kTexts{
        "no effect", "DG", "DG", "DG", "Lose 1 Step, DG", "Lose 2 Steps, DG", "Lose 3 Steps, DG"};
    std::string text = kTexts[static_cast<std::size_t>(code)];
    if ((code == 2 && kicker >= 4 && spotted) || (code == 3 && kicker >= 4))
        text = "Lose 1 Step, DG";

    FUZZ_CHECK(out.result == text, "result " + out.result + " for code " + std::to_string(code));
    FUZZ_CHECK(out.adverse == (code != 0), "colour for code " + std::to_string(code));
    checkFinalColumnShown(UnitBarrage, out, finalColumn);
    checkDice(dice, out);
}

void checkSupply(FuzzInput& input)
{
    SupplyBarrageInputs in;
    in.supplyPoints = static_cast<SupplyPoints>(input.pick(3));
    in.terrain = static_cast<Terrain>(input.pick(4));
    in.hedgehog = input.flag();
    const Extended points = takePoints(input);
    FuzzDice dice(input);
    const int roll = dice.roll(1);
    const BarrageOutcome out = ResolveSupplyBarrage(roll, points, in);

    static constexpr std::array<int, 4> kTerrainShift{0, -2, -2, -3};
    const int shift = static_cast<int>(in.supplyPoints) + (in.hedgehog ? -1 : 0)
                      + kTerrainShift[static_cast<std::size_t>(in.terrain)];
    const int finalColumn = std::clamp(referenceColumn(SupplyBarrage, points) + shift, 1, 8);
    const int percent = SupplyBarrageResults[static_cast<std::size_t>((roll - 1) * 8 + finalColumn - 1)];

    FUZZ_CHECK(out.result == (percent == 0 ? std::string("no effect") : std::to_string(percent) + "%"),
               "result " + out.result + " for " + std::to_string(percent) + "%");
    FUZZ_CHECK(out.adverse == (percent != 0), "colour for " + std::to_string(percent) + "%");
    checkFinalColumnShown(SupplyBarrage, out, finalColumn);
    checkDice(dice, out);
}

void checkFacility(FuzzInput& input)
{
    const auto facility = static_cast<FacilityKind>(input.pick(3));
    const Extended points = takePoints(input);
    FuzzDice dice(input);
    const int roll = dice.roll(1);
    const BarrageOutcome out = ResolveFacilityBarrage(roll, points, facility);

    const int column = referenceColumn(FacilityBarrage, points);
    std::string text = "no effect";
    if (column >= 1) {
        const int flags = FacilityBarrageResults[static_cast<std::size_t>((roll - 1) * 6 + column - 1)];
        // Each kind's bits in the order they are tried; the first set one decides.
        struct Reading {
            int bit;
            const char* text;
        };
        static constexpr std::array<std::array<Reading, 3>, 3> kReadings{{
            {{{2, "AB"}, {4, "1 Hit & AB"}, {8, "2 Hits & AB"}}},
            {{{4, "1 Hit"}, {8, "2 Hits"}, {0, ""}}},
            {{{16, "Interdicted"}, {0, ""}, {0, ""}}},
        }};
        for (const Reading& r : kReadings[static_cast<std::size_t>(facility)]) {
            if (flags & r.bit) {
                text = r.text;
                break;
            }
        }
        FUZZ_CHECK(out.columns == thresholdText(FacilityBarrage, column), "column field " + out.columns);
    } else {
        FUZZ_CHECK(out.columns == "0", "column field " + out.columns + " below the first column");
    }
    FUZZ_CHECK(out.result == text, "result " + out.result + ", expected " + text);
    FUZZ_CHECK(out.adverse == (text != "no effect"), "colour for " + text);
    checkDice(dice, out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // The target type: ground unit and ship share the unit table.
    switch (const auto target = static_cast<BarrageTarget>(input.pick(4))) {
    case BarrageTarget::Supply:
        checkSupply(input);
        break;
    case BarrageTarget::Facility:
        checkFacility(input);
        break;
    default:
        checkUnit(input, target);
        break;
    }
    return 0;
}
