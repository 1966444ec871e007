// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/ResultLog.h"
#include "tabs/TurnTab.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TurnPage;
}

namespace talvex::app {

class ControlEvents;

// The Turn tab (tabs::TurnTab) on the screen: its three roll buttons and
// its log.
class TurnPage : public QWidget {
    Q_OBJECT

public:
    TurnPage(tabs::TurnTab& turn, ControlEvents& events, QWidget* parent);
    ~TurnPage() override;

private:
    std::unique_ptr<Ui::TurnPage> ui;
    tabs::TurnTab& turn_;
    ResultLog log_;
};

} // namespace talvex::app
