// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "core/barrage/BarrageTypes.h"
#include "core/tables/Terrain.h"

#include <array>
#include <cstddef>
#include <memory>

namespace Ui {
class BarragePage;
}

namespace talvex::app {

class DiceService;
class ControlEvents;

// The tab's list choices; the defaults are the ones start-up and "Reset" pick.
struct BarrageChoices {
    BarrageAttacker attacker = BarrageAttacker::Artillery;
    BarrageTarget target = BarrageTarget::GroundUnit;
    ReBand re = ReBand::Over1To3;
    Terrain unitTerrain = Terrain::Open;
    HedgehogLevel hedgehog = HedgehogLevel::None;
    SupplyPoints supplyPoints = SupplyPoints::ZeroTo5;
    Terrain supplyTerrain = Terrain::Open;
    FacilityKind facility = FacilityKind::AirBase;
};

// The Barrage tab: barrage against ground units, ships, supply and
// facilities, with the column list of the chosen target's table.
class BarragePage : public OnDemandPage {
    Q_OBJECT

public:
    BarragePage(DiceService& dice, ControlEvents& events, QWidget* parent);
    ~BarragePage() override;

    // What the lists show, read without running anything; before the page is
    // first shown, what start-up picks.
    BarrageChoices choices() const;

private:
    void build() override;
    // The "Reset" button; also the start-up state.
    void bResetBarrageClick();
    void cbAttTypeChange();
    void cbDefTypeChange();
    void ResetBarrageTable(BarrageTarget target);
    void lbColumnsClick();
    void bResolveBarrageClick();
    // Every resolution's steps in the order the rules fix: roll the dice (a
    // count of dice each), read the points, resolve, show the outcome. Points
    // that cannot be read stop it with the dice counted and nothing written.
    template <std::size_t N, typename Resolve>
    void RollReadAndShow(const std::array<int, N>& diceCounts, Resolve resolve);
    void ResolveUnitBarrage();
    void ResolveSupplyBarrage();
    void ResolveFacilityBarrage();

    std::unique_ptr<Ui::BarragePage> ui;
    DiceService& dice_;
    ControlEvents& events_;
};

} // namespace talvex::app
