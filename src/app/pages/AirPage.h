// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"

#include <memory>

namespace Ui {
class AirPage;
}

namespace talvex::tabs {
class SessionControls;
}

namespace talvex::app {

class ControlEvents;
class TabBinder;

// The Air tab's look: its sections, the never coloured results and the
// planes list. Its controls are bound to the session by the controls' table
// (TabBinder).
class AirPage : public OnDemandPage {
    Q_OBJECT

public:
    AirPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent);
    ~AirPage() override;

private:
    void build() override;
    // The planes list, refilled when the tab's lines changed; the lines an
    // action wrote are announced.
    void showFlakPlanes();

    std::unique_ptr<Ui::AirPage> ui;
    tabs::SessionControls& controls_;
    ControlEvents& events_;
    TabBinder* binder_ = nullptr;
};

} // namespace talvex::app
