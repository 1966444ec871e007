// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"

#include <memory>

namespace Ui {
class MiscPage;
}

namespace talvex::tabs {
class SessionControls;
}

namespace talvex::app {

class ControlEvents;

// The Misc. tab's look: its sections and its log's names. Its controls are
// bound to the session by the controls' table (TabBinder).
class MiscPage : public OnDemandPage {
    Q_OBJECT

public:
    MiscPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent);
    ~MiscPage() override;

private:
    void build() override;

    std::unique_ptr<Ui::MiscPage> ui;
    tabs::SessionControls& controls_;
    ControlEvents& events_;
};

} // namespace talvex::app
