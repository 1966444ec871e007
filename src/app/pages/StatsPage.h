// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/StatsTab.h"

#include <QWidget>

#include <memory>

namespace Ui {
class StatsPage;
}

namespace talvex::app {

class DiceService;

// The Stats tab: how often each face has come up. The counts change with
// every die, but the text is rebuilt once for all the rolls of an action:
// when the action ends (refreshIfStale), when the event loop next runs, or
// when the tab is shown, whichever comes first.
class StatsPage : public QWidget {
    Q_OBJECT

public:
    StatsPage(const tabs::StatsTab& stats, const DiceService& dice, QWidget* parent);
    ~StatsPage() override;

    // Rebuilds the text if a roll came since it was last built.
    void refreshIfStale();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void markStale();
    void UpdateDiceStats();

    std::unique_ptr<Ui::StatsPage> ui;
    const tabs::StatsTab& stats_;
    bool stale_ = false;
    bool refreshQueued_ = false;
};

} // namespace talvex::app
