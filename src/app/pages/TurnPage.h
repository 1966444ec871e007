// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/ResultLog.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TurnPage;
}

namespace talvex::app {

class DiceService;
class ControlEvents;

// The Turn tab: initiative, weather/flight and reinforcement rolls, each
// written to the Turn log.
class TurnPage : public QWidget {
    Q_OBJECT

public:
    TurnPage(DiceService& dice, ControlEvents& events, QWidget* parent);
    ~TurnPage() override;

private:
    void bInitiativeClick();
    void bRoll11to66Click();
    void bReinforcementsClick();

    std::unique_ptr<Ui::TurnPage> ui;
    DiceService& dice_;
    ResultLog log_;
};

} // namespace talvex::app
