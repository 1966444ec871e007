// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "controls/ResultLog.h"
#include "tabs/MiscTab.h"

#include <memory>
#include <optional>

namespace Ui {
class MiscPage;
}

namespace talvex::app {

class ControlEvents;

// The Misc. tab (tabs::MiscTab) on the screen: its buttons, boxes, air drop
// list and log.
class MiscPage : public OnDemandPage {
    Q_OBJECT

public:
    MiscPage(tabs::MiscTab& misc, ControlEvents& events, QWidget* parent);
    ~MiscPage() override;

private:
    void build() override;

    std::unique_ptr<Ui::MiscPage> ui;
    tabs::MiscTab& misc_;
    ControlEvents& events_;
    std::optional<ResultLog> log_; // made with the controls
};

} // namespace talvex::app
