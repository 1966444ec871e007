// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// What a barrage is fired by and at, and the bands its modifiers are read in.

#include "core/errors/ValuePosition.h"

namespace talvex {

enum class BarrageAttacker { Artillery, Ship, AirShortRange, AirNormalRange, AirLongRange };
template <>
inline constexpr int kValueCount<BarrageAttacker> = 5;

// Ground units and ships share one table; supply and facilities have their own.
enum class BarrageTarget { GroundUnit, Ship, Supply, Facility };
template <>
inline constexpr int kValueCount<BarrageTarget> = 4;

// The target's RE: "1 or less", "1.1 to 3", "3.1 to 4", "4.1 to 5",
// "5.1 to 6", "6.1 +".
enum class ReBand { OneOrLess, Over1To3, Over3To4, Over4To5, Over5To6, Over6 };
template <>
inline constexpr int kValueCount<ReBand> = 6;

// The hedgehog level of a barraged ground unit or ship: none, 1 or 2, 3 or 4.
enum class HedgehogLevel { None, OneOrTwo, ThreeOrFour };
template <>
inline constexpr int kValueCount<HedgehogLevel> = 3;

// The supply points barraged: "0 to 5", "5 to 14.9", "15+".
enum class SupplyPoints { ZeroTo5, FiveTo14_9, FifteenPlus };
template <>
inline constexpr int kValueCount<SupplyPoints> = 3;

enum class FacilityKind { AirBase, Port, Railroad };
template <>
inline constexpr int kValueCount<FacilityKind> = 3;

} // namespace talvex
