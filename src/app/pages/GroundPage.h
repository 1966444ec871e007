// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "core/Terrain.h"

#include <memory>

namespace Ui {
class GroundPage;
}

namespace talvex::app {

class DiceService;
class ControlEvents;

// The Ground tab: ground combat with surprise.
class GroundPage : public OnDemandPage {
    Q_OBJECT

public:
    GroundPage(DiceService& dice, ControlEvents& events, QWidget* parent);
    ~GroundPage() override;

    // The terrain the list shows, read without running anything; before the
    // page is first shown, the one start-up picks.
    Terrain terrain() const;

private:
    void build() override;
    // The "Reset" button; also the start-up state.
    void bResetGroundCombatClick();
    void bResolveCombatClick();

    std::unique_ptr<Ui::GroundPage> ui;
    DiceService& dice_;
    ControlEvents& events_;
};

} // namespace talvex::app
