// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TurnPage;
}

namespace talvex::tabs {
class SessionControls;
}

namespace talvex::app {

class ControlEvents;

// The Turn tab: its three roll buttons and its log, bound to the session by
// the controls' table (TabBinder).
class TurnPage : public QWidget {
    Q_OBJECT

public:
    TurnPage(tabs::SessionControls& controls, ControlEvents& events, QWidget* parent);
    ~TurnPage() override;

private:
    std::unique_ptr<Ui::TurnPage> ui;
};

} // namespace talvex::app
