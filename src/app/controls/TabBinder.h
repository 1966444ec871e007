// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tabs/TabId.h"

class QWidget;

namespace talvex::tabs {
class SessionControls;
struct ActionOutcome;
struct ControlRow;
} // namespace talvex::tabs

namespace talvex::app {

class ControlEvents;
class LogView;

// Binds one page's widgets to the session through the controls' table
// (tabs/ControlTable.h), as the browser page and the module are bound: each
// row's widget is found by its object name, each thing the player does to
// it goes to the session by that name through ControlEvents (so the
// window's order of events holds), and after each the page shows the tab as
// the session shows it. A page keeps only its look.
class TabBinder : public QObject {
    Q_OBJECT

public:
    // Binds every control of `tab` that `page` holds; a row without its
    // widget, or a widget of the wrong class, is our fault (InternalError).
    TabBinder(QWidget* page, tabs::TabId tab, tabs::SessionControls& controls, ControlEvents& events);
    ~TabBinder() override;

    // Shows control `name` with `show` rather than as the binder shows its
    // kind: a page's own way with a list.
    void showWith(const char* name, std::function<void()> show);

    // Shows the tab as the session has it, announcing what an action wrote.
    void show();

    // The highest write stamp shown (tabs/Stamp.h): a page's own list
    // announces the lines written after the stamp it had before show().
    std::uint64_t shownBefore() const { return shownBefore_; }
    void markShown(std::uint64_t stamp);

private:
    struct Bound;
    void bind(const tabs::ControlRow& row, QWidget* widget);
    void bindSpinners();
    // Runs what the player did through the session, then shows the tab; an
    // error that stopped it goes on to the window's error box.
    void act(const std::function<tabs::ActionOutcome()>& action);

    QWidget* page_;
    tabs::TabId tab_;
    tabs::SessionControls& controls_;
    ControlEvents& events_;
    std::vector<Bound> bound_;
    std::vector<std::unique_ptr<LogView>> logs_;
    bool showing_ = false;        // the widgets follow the session: nothing goes back
    std::uint64_t shownUpTo_ = 0; // the last result shown (tabs/Stamp.h)
    std::uint64_t shownBefore_ = 0;
};

} // namespace talvex::app
