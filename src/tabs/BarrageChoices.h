// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The items of the Barrage tab's lists.

#include "core/barrage/BarrageTypes.h"
#include "tabs/Choices.h"

#include <array>

namespace talvex::tabs {

// The captions serve twice: as the list's lines and, through CaptionOf, as the words of
// BarrageTab::inputsText. A caption changed here changes both.
inline constexpr std::array<ListItem<BarrageAttacker>, 5> kAttackerItems{{
    {BarrageAttacker::Artillery, "Artillery"},
    {BarrageAttacker::Ship, "Ship"},
    {BarrageAttacker::AirShortRange, "Air / Short Range"},
    {BarrageAttacker::AirNormalRange, "Air / Normal Range"},
    {BarrageAttacker::AirLongRange, "Air / Long Range (opt.)"},
}};

// With the attackers above, these give the opening words of inputsText, such as "Artillery at
// Ground Unit".
inline constexpr std::array<ListItem<BarrageTarget>, 4> kTargetItems{{
    {BarrageTarget::GroundUnit, "Ground Unit"},
    {BarrageTarget::Ship, "Ship"},
    {BarrageTarget::Supply, "Supply"},
    {BarrageTarget::Facility, "Facility"},
}};

// The start is the second item, not the first: pickTarget goes back to Over1To3.
inline constexpr std::array<ListItem<ReBand>, 6> kReItems{{
    {ReBand::OneOrLess, "1 or less"},
    {ReBand::Over1To3, "1.1 to 3"},
    {ReBand::Over3To4, "3.1 to 4"},
    {ReBand::Over4To5, "4.1 to 5"},
    {ReBand::Over5To6, "5.1 to 6"},
    {ReBand::Over6, "6.1 +"},
}};

// inputsText puts the word "hedgehog" before these, as in "hedgehog 1 or 2".
inline constexpr std::array<ListItem<HedgehogLevel>, 3> kHedgehogItems{{
    {HedgehogLevel::None, "None"},
    {HedgehogLevel::OneOrTwo, "1 or 2"},
    {HedgehogLevel::ThreeOrFour, "3 or 4"},
}};

// These captions carry the word "Points" themselves, so inputsText adds none.
inline constexpr std::array<ListItem<SupplyPoints>, 3> kSupplyPointsItems{{
    {SupplyPoints::ZeroTo5, "0 to 5 Points"},
    {SupplyPoints::FiveTo14_9, "5 to 14.9 Points"},
    {SupplyPoints::FifteenPlus, "15+ Points"},
}};

// A reset goes back to AirBase, while picking another target keeps the facility chosen.
inline constexpr std::array<ListItem<FacilityKind>, 3> kFacilityItems{{
    {FacilityKind::AirBase, "Air Base"},
    {FacilityKind::Port, "Port"},
    {FacilityKind::Railroad, "Railroad"},
}};

} // namespace talvex::tabs
