// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "OnDemandPage.h"
#include "Terrain.h"

#include <memory>

namespace Ui {
class GroundPage;
}

namespace talvex::app {

class DiceService;
class EventRules;

// The Ground tab: ground combat with surprise.
class GroundPage : public OnDemandPage {
    Q_OBJECT

public:
    GroundPage(DiceService& dice, EventRules& rules, QWidget* parent);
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
    EventRules& rules_;
};

} // namespace talvex::app
