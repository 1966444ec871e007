// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The one-roll actions of the Misc. tab: supply capture and dump destruction,
// attrition, air unit reduction and air drop. Each resolver rolls once through
// the given dice and returns the sentence for the Misc. log with the roll it
// shows (the modified roll where a modifier applies).

#include "core/dice/Dice.h"
#include "core/errors/ValuePosition.h"

#include <array>
#include <string>
#include <string_view>

namespace talvex {

struct LoggedRoll {
    std::string text;
    int roll;
};

// ---- Supply capture and dump destruction (one die) ----

enum class SupplyAction { BlowDump, CaptureDump, CaptureTrucks, CaptureOther };
template <>
inline constexpr int kValueCount<SupplyAction> = 4;

// "Blow Dump", "Capture Dump", "Capture Trucks", "Capture Other": the action's
// name, as its button and its chances give it.
std::string SupplyActionName(SupplyAction action);

struct SupplyTable {
    std::array<std::string_view, 6> shares; // by die face 1..6
    std::string_view ending;                // follows the share
    std::string_view endingOnSix;           // the ending when the die shows 6
};

// Indexed by SupplyAction.
extern const std::array<SupplyTable, 4> kSupplyTables;

LoggedRoll RollSupply(SupplyAction action, const RollDiceFn& roll);

// ---- Attrition (2d6, +3 for five or more steps) ----

inline constexpr int kAttritionRatings = 5; // "AR 0" .. "AR 4+"
inline constexpr int kFivePlusStepsBonus = 3;

// The modified roll from which "1 Step", "2 Steps", "4 Steps" and "All Steps"
// apply, for each action rating 0..4.
extern const std::array<std::array<int, 4>, kAttritionRatings> kAttritionFrom;
// "No Steps" below the first value, then one result per value of a row.
extern const std::array<std::string_view, 5> kAttritionResults;

// `rating` 0..4 (others throw InternalError); `fivePlus` for a unit of five
// or more steps.
LoggedRoll RollAttrition(int rating, bool fivePlus, const RollDiceFn& roll);

// ---- Air unit reduction ----

enum class AirUnitReduction { ByBarrage, ActivePlane, InactivePlane };
template <>
inline constexpr int kValueCount<AirUnitReduction> = 3;

// "Air Unit by Barrage", "Active Plane", "Inactive Plane".
std::string AirUnitReductionName(AirUnitReduction kind);

struct AirUnitRule {
    int dice;         // 1 or 2
    bool advanceSelf; // "Advance / Self" adds kAdvanceSelfBonus
    int reduceFrom;   // the unit is reduced when the modified roll lies
    int reduceTo;     // in reduceFrom..reduceTo
};

inline constexpr int kAdvanceSelfBonus = 2;

// Indexed by AirUnitReduction.
extern const std::array<AirUnitRule, 3> kAirUnitRules;

// `advanceSelf`: the "Advance / Self" box; ignored where the rule takes none.
LoggedRoll RollAirUnitReduction(AirUnitReduction kind, bool advanceSelf, const RollDiceFn& roll);

// ---- Air drop (2d6, -1 for each national box) ----

enum class AirDropType {
    ParadropFriendlyClear,
    ParadropFriendlyClosed,
    ParadropEnemyClear,
    ParadropEnemyClosed,
    GliderFriendlyClear,
    GliderFriendlyClosed,
    GliderEnemyClear,
    GliderEnemyClosed,
};
inline constexpr int kAirDropTypeCount = 8;
template <>
inline constexpr int kValueCount<AirDropType> = kAirDropTypeCount;

struct AirDropRule {
    std::string_view kind; // "Paradrop" or "Glider"
    int mustExceed;        // success when the modified roll is greater
};

// Indexed by AirDropType.
extern const std::array<AirDropRule, kAirDropTypeCount> kAirDropRules;

// `allied`, `soviet`: the national boxes. A type outside AirDropType throws
// InternalError.
LoggedRoll RollAirDrop(AirDropType type, bool allied, bool soviet, const RollDiceFn& roll);

} // namespace talvex
