// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "tabs/GroundTab.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <memory>

class QLineEdit;

namespace Ui {
class GroundPage;
}

namespace talvex::app {

class ControlEvents;

// The Ground tab (tabs::GroundTab) on the screen: every keystroke, spinner
// step, tick and pick goes into the tab; after each button, the page shows
// what the tab shows.
class GroundPage : public OnDemandPage {
    Q_OBJECT

public:
    GroundPage(tabs::GroundTab& ground, ControlEvents& events, QWidget* parent);
    ~GroundPage() override;

private:
    void build() override;
    // What the tab shows, onto the controls.
    void showTab();
    // Each edit and the text of the tab it holds, one table for both ways.
    using EditOfTab = std::pair<QLineEdit*, std::string tabs::GroundTab::*>;
    std::array<EditOfTab, 5> edits() const;

    std::unique_ptr<Ui::GroundPage> ui;
    tabs::GroundTab& ground_;
    ControlEvents& events_;
    bool showing_ = false;        // the controls follow the tab: nothing goes back
    std::uint64_t shownUpTo_ = 0; // the last result shown (tabs/Stamp.h)
};

} // namespace talvex::app
