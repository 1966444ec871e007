// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "controls/ResultLog.h"
#include "core/MiscRolls.h"

#include <memory>
#include <optional>

namespace Ui {
class MiscPage;
}

namespace talvex::app {

class DiceService;
class ControlEvents;

// The Misc. tab: supply capture and dump destruction, attrition, air unit
// reduction and air drop. Every button rolls once and appends one line to
// the Misc. log.
class MiscPage : public OnDemandPage {
    Q_OBJECT

public:
    MiscPage(DiceService& dice, ControlEvents& events, QWidget* parent);
    ~MiscPage() override;

    // The air-drop type the list shows, read without running anything; before
    // the page is first shown, the one start-up picks.
    AirDropType airDropType() const;

private:
    void build() override;
    // The start-up pick.
    void selectFirstAirDropType();
    void CheckAttrition(int rating, bool fivePlus);
    void bAirUnitReductionClick();
    void bActAirUnitClick();
    void bInactAirUnitClick();
    void bAirDropClick();
    // Logs a roll of the rules library with the roll it shows.
    void MiscResult(const LoggedRoll& result);

    std::unique_ptr<Ui::MiscPage> ui;
    DiceService& dice_;
    ControlEvents& events_;
    std::optional<ResultLog> log_; // made with the controls
};

} // namespace talvex::app
