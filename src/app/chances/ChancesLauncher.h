// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QObject>

#include <memory>

class QAction;
class QTabWidget;
class QWidget;

namespace talvex::tabs {
class Session;
}

namespace talvex::app {

class ChancesWindow;
class DiceService;

// "Chances… (F2)": the main window's entry to the Chances window, which is
// made the first time it is asked for, so that a window never opened costs
// nothing at start-up nor on any click.
class ChancesLauncher : public QObject {
public:
    ChancesLauncher(QWidget* mainWindow, QTabWidget* tabs, const tabs::Session& session, const DiceService& dice);
    ~ChancesLauncher() override;

    // F2 in the main window; for its menus too.
    QAction* action() const { return action_; }
    // The window, or null before it is first opened.
    ChancesWindow* window() const { return window_.get(); }

    void open();

protected:
    // The main window closing or hiding closes the Chances window too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
    QTabWidget* tabs_;
    const tabs::Session& session_;
    const DiceService& dice_;
    QAction* action_;
    std::unique_ptr<ChancesWindow> window_;
};

} // namespace talvex::app
