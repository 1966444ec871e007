// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"

#include <memory>

namespace Ui {
class BarragePage;
}

namespace talvex::app {

class DiceService;
class ControlEvents;

// The Barrage tab: barrage against ground units, ships, supply and
// facilities, with the column list of the chosen target's table.
class BarragePage : public OnDemandPage {
    Q_OBJECT

public:
    BarragePage(DiceService& dice, ControlEvents& rules, QWidget* parent);
    ~BarragePage() override;

private:
    void build() override;
    // The "Reset" button; also the start-up state.
    void bResetBarrageClick();
    void cbAttTypeChange();
    void cbDefTypeChange();
    void ResetBarrageTable(int targetType);
    void lbColumnsClick();
    void bResolveBarrageClick();
    void ResolveUnitBarrage();
    void ResolveSupplyBarrage();
    void ResolveFacilityBarrage();

    std::unique_ptr<Ui::BarragePage> ui;
    DiceService& dice_;
    ControlEvents& rules_;
};

} // namespace talvex::app
