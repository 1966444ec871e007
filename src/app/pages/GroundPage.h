// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"

#include <memory>

namespace Ui {
class GroundPage;
}

namespace talvex::tabs {
class SessionControls;
}

namespace talvex::app {

class ControlEvents;

// The Ground tab's look: its titles, panels and coloured results. Its
// controls are bound to the session by the controls' table (TabBinder).
class GroundPage : public OnDemandPage {
    Q_OBJECT

public:
    GroundPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent);
    ~GroundPage() override;

private:
    void build() override;

    std::unique_ptr<Ui::GroundPage> ui;
    tabs::SessionControls& controls_;
    ControlEvents& events_;
};

} // namespace talvex::app
