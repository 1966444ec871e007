// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/OnDemandPage.h"
#include "tabs/BarrageTab.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class BarragePage;
}

namespace talvex::app {

class ControlEvents;

// The Barrage tab (tabs::BarrageTab) on the screen: every keystroke, tick,
// pick and column line picked goes into the tab; after each, the page shows
// what the tab shows: its panel, its column list, the spotter box and the
// results.
class BarragePage : public OnDemandPage {
    Q_OBJECT

public:
    BarragePage(tabs::BarrageTab& barrage, ControlEvents& events, QWidget* parent);
    ~BarragePage() override;

private:
    void build() override;
    // What the tab shows, onto the controls.
    void showTab();
    void showColumnList();
    // Runs a tab action, then shows the tab however it ended.
    template <typename Action>
    void runThenShow(Action action);

    std::unique_ptr<Ui::BarragePage> ui;
    tabs::BarrageTab& barrage_;
    ControlEvents& events_;
    bool showing_ = false;             // the controls follow the tab: nothing goes back
    std::uint64_t shownUpTo_ = 0;      // the last result shown (tabs/Stamp.h)
    std::uint64_t shownListFills_ = 0; // the column list fill shown (BarrageTab::columnListFills)
    std::optional<int> shownLine_;     // the tab's picked line, when last shown
};

} // namespace talvex::app
