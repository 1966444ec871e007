// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/misc/MiscRolls.h"

#include "core/errors/InternalError.h"
#include "core/tables/ColumnIndex.h"

#include <climits>
#include <span>

namespace talvex {

// clang-format off
const std::array<SupplyTable, 4> kSupplyTables{{
    // Blow Dump
    {{"25%", "50%", "50%", "75%", "75%", "100%"},
     " of Supplies Destroyed.",
     " of Supplies Destroyed."},
    // Capture Dump
    {{"None", "25%", "25%", "50%", "50%", "75%"},
     " of Supply Dump is Captured.  The remainder is destroyed.",
     " of Supply Dump is Captured.  The remainder is destroyed."},
    // Capture Trucks
    {{"None", "None", "25%", "50%", "50%", "75%"},
     " of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes.",
     " of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes."},
    // Capture Other: everything is captured on a 6, so no remainder is left.
    {{"None", "None", "25%", "50%", "75%", "100%"},
     " of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes.",
     " of Transport (and Supply) is Captured."},
}};
// clang-format on

const std::array<std::array<int, 4>, kAttritionRatings> kAttritionFrom{{
    {2, 4, 6, 8},    // AR 0
    {3, 5, 7, 9},    // AR 1
    {4, 6, 8, 10},   // AR 2
    {6, 8, 10, 12},  // AR 3
    {9, 11, 12, 13}, // AR 4+
}};

// One entry more than a row of kAttritionFrom has thresholds, since a roll may reach none of them.
// The order must stay that of the thresholds, because the number reached is used directly as the
// index.
const std::array<std::string_view, 5> kAttritionResults{"No Steps", "1 Step", "2 Steps", "4 Steps", "All Steps"};

// INT_MIN leaves the lower end open, so the two plane rules reduce on low rolls and the bonus
// works against a reduction. An active plane is reduced on a 3, but with the bonus the 5 lies
// above 4 and has no effect.
const std::array<AirUnitRule, 3> kAirUnitRules{{
    {1, false, 5, 6},      // By Barrage
    {2, true, INT_MIN, 4}, // Active Plane
    {2, true, INT_MIN, 6}, // Inactive Plane
}};

// The rows are found by enum value, so their order must match AirDropType. The comparison is
// strict: a 4 here needs a modified roll of at least 5.
const std::array<AirDropRule, kAirDropTypeCount> kAirDropRules{{
    {"Paradrop", 4}, // Friendly Clear
    {"Paradrop", 5}, // Friendly Closed
    {"Paradrop", 5}, // Enemy Clear
    {"Paradrop", 6}, // Enemy Closed
    {"Glider", 3},   // Friendly Clear
    {"Glider", 4},   // Friendly Closed
    {"Glider", 4},   // Enemy Clear
    {"Glider", 5},   // Enemy Closed
}};

namespace {

// Two string_views have no common operator+ to rely on, so the first is copied into a string that
// the second is appended to. The result owns its text.
std::string joined(std::string_view a, std::string_view b)
{
    std::string text(a);
    text += b;
    return text;
}

} // namespace

LoggedRoll RollSupply(SupplyAction action, const RollDiceFn& roll)
{
    const SupplyTable& table = kSupplyTables[ValuePosition("RollSupply", "action", action)];
    const int die = roll(1);
    // Faces 1..6 map to shares 0..5, so a 5 for Capture Other gives "75%". "None" is a share like
    // the others and is followed by the same ending.
    const std::string_view share = table.shares[CheckedPosition("RollSupply", "die", die, 1, 6)];
    return {joined(share, die == 6 ? table.endingOnSix : table.ending), die};
}

LoggedRoll RollAttrition(int rating, bool fivePlus, const RollDiceFn& roll)
{
    // The rating is checked before the dice are rolled, so a bad one throws without using up a
    // roll.
    const auto& from = kAttritionFrom[CheckedPosition("RollAttrition", "rating", rating, 0, kAttritionRatings - 1)];
    // The bonus is part of the logged number. For AR 4+ it is also the only way to "All Steps":
    // that starts at 13, while two dice reach 12 at most.
    const int modified = roll(2) + (fivePlus ? kFivePlusStepsBonus : 0);
    // The index equals the number of thresholds reached. For AR 2 with {4, 6, 8, 10}, a modified 7
    // reaches two and gives "2 Steps", while a 3 gives 0, "No Steps".
    const int result = ColumnIndex(std::span<const int>(from), modified);
    return {joined(kAttritionResults[static_cast<std::size_t>(result)], " Lost to Attrition."), modified};
}

LoggedRoll RollAirUnitReduction(AirUnitReduction kind, bool advanceSelf, const RollDiceFn& roll)
{
    const AirUnitRule& rule = kAirUnitRules[ValuePosition("RollAirUnitReduction", "kind", kind)];
    const int modified = roll(rule.dice) + (rule.advanceSelf && advanceSelf ? kAdvanceSelfBonus : 0);
    const bool reduced = modified >= rule.reduceFrom && modified <= rule.reduceTo;
    return {reduced ? "Reduce Air Unit" : "No Effect on Air Unit", modified};
}

LoggedRoll RollAirDrop(AirDropType type, bool allied, bool soviet, const RollDiceFn& roll)
{
    const AirDropRule& drop = kAirDropRules[ValuePosition("RollAirDrop", "type", type)];
    // The boxes count separately, so both together take off 2. A paradrop on Enemy Closed with a
    // roll of 8 then ends at 6, which does not exceed 6 and fails; with one box the 7 succeeds.
    const int modified = roll(2) - (allied ? 1 : 0) - (soviet ? 1 : 0);
    return {joined(drop.kind, modified > drop.mustExceed ? " Success" : " Failed"), modified};
}

std::string SupplyActionName(SupplyAction action)
{
    // Listed in the order of SupplyAction, whose value is the index.
    constexpr std::array<const char*, 4> kNames = {"Blow Dump", "Capture Dump", "Capture Trucks", "Capture Other"};
    return kNames[ValuePosition("SupplyActionName", "action", action)];
}

std::string AirUnitReductionName(AirUnitReduction kind)
{
    constexpr std::array<const char*, 3> kNames = {"Air Unit by Barrage", "Active Plane", "Inactive Plane"};
    return kNames[ValuePosition("AirUnitReductionName", "kind", kind)];
}

} // namespace talvex
