// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "core/air/Flak.h"

#include <cstdint>
#include <memory>

namespace Ui {
class AirPage;
}

namespace talvex::app {

class DiceService;
class ControlEvents;

// The Air tab: air-to-air combat, and flak against a total kept current from
// the flak sources as the player changes them.
class AirPage : public OnDemandPage {
    Q_OBJECT

public:
    AirPage(DiceService& dice, ControlEvents& events, QWidget* parent);
    ~AirPage() override;

    // The flak total a resolution uses. The header shows it, except after a
    // count that could not be read: then it holds the sum so far.
    std::int32_t flakPoints() const { return flakPoints_; }

    // The air base the list shows, read without running anything; before the
    // page is first shown, the one start-up picks.
    AirBase airBase() const;

private:
    void build() override;
    // The flak "Reset" button; also the start-up state.
    void bResetFlakClick();
    void bResolveAtAClick();
    void UpdateFlak();
    void cbCAPZoneClick();
    void cbEscortClick();
    void bFlakClick();
    void tQtyPlanesExit();

    std::unique_ptr<Ui::AirPage> ui;
    DiceService& dice_;
    ControlEvents& events_;
    // Written only by UpdateFlak.
    std::int32_t flakPoints_ = 0;
};

} // namespace talvex::app
