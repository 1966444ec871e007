// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "tabs/AirTab.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

class QLineEdit;

namespace Ui {
class AirPage;
}

namespace talvex::app {

class ControlEvents;

// The Air tab (tabs::AirTab) on the screen: every keystroke, spinner step,
// tick, pick and exit from a count goes into the tab; after each of them and
// each button, the page shows what the tab shows.
class AirPage : public OnDemandPage {
    Q_OBJECT

public:
    AirPage(tabs::AirTab& air, ControlEvents& events, QWidget* parent);
    ~AirPage() override;

private:
    void build() override;
    // Runs an action of the tab, then shows what the tab shows.
    void run(void (tabs::AirTab::*action)());
    // What the tab shows, onto the controls.
    void showTab();
    // Each edit, the text of the tab it holds and the tab's change action
    // for it (none for most): one table for both ways.
    using EditOfTab = std::tuple<QLineEdit*, std::string tabs::AirTab::*, void (tabs::AirTab::*)()>;
    std::array<EditOfTab, 6> edits() const;
    // The planes list, refilled when the tab's lines changed; the lines
    // written since `shownBefore` are announced.
    void showFlakPlanes(std::uint64_t shownBefore);

    std::unique_ptr<Ui::AirPage> ui;
    tabs::AirTab& air_;
    ControlEvents& events_;
    bool showing_ = false;        // the controls follow the tab: nothing goes back
    std::uint64_t shownUpTo_ = 0; // the last result shown (tabs/Stamp.h)
};

} // namespace talvex::app
