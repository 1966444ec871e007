// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class BarragePage;
}

namespace talvex::tabs {
class SessionControls;
}

namespace talvex::app {

class ControlEvents;

// The Barrage tab's look: its panels, the column list's lines and the
// coloured result. Its controls are bound to the session by the controls'
// table (TabBinder).
class BarragePage : public OnDemandPage {
    Q_OBJECT

public:
    BarragePage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent);
    ~BarragePage() override;

private:
    void build() override;
    // The column list, filled anew (no line selected or current) each time
    // the tab fills it, and its line selected when the tab picked one.
    void showColumnList();

    std::unique_ptr<Ui::BarragePage> ui;
    tabs::SessionControls& controls_;
    ControlEvents& events_;
    std::uint64_t shownListFills_ = 0;
    std::optional<int> shownLine_;
};

} // namespace talvex::app
