// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// TfMain: the one window of Talvex Aide, and only its composition: the
// banner, the tab control Charts and the six pages it holds (src/app/pages),
// and the start-up.
//
// Data flow: the player types, picks, ticks, steps or presses on a page ->
// the page's TabBinder hands it, by the control's name, to the window's
// SessionControls (src/tabs), the same table of controls the browser page
// and the module run on -> the tab model reads the numbers, rolls through the
// session's dice (counted face by face) and the rule tables of src/core, and
// writes its result fields and log lines -> the binder shows the tab again,
// however the action ended. A page holds only its look: no rule, no message,
// no binding of its own. DiceService signals each roll; the Stats page
// follows. Every entry from Qt into an action goes through the window's
// ActionGuard (an error ends that action only, in the error box);
// ControlEvents gives the events of the controls the actions rely on (exit
// before click, select on click), WindowKeys the window's keys (Enter and
// the default buttons, Ctrl+Tab, Ctrl+Q).

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class MainForm;
}

class QAction;

namespace talvex::tabs {
class Session;
class SessionControls;
} // namespace talvex::tabs

namespace talvex::app {
class ActionGuard;
class ChancesLauncher;
class ControlEvents;
class DiceService;
class KeysAndAboutWindow;
class PageMenu;
} // namespace talvex::app

class TfMain : public QWidget {
    Q_OBJECT

public:
    explicit TfMain(QWidget* parent = nullptr);
    ~TfMain() override;

    // The generator's state; start-up seeds it from the clock, tests set it
    // to make the dice known.
    void SeedDice(std::uint32_t state);

    // What the tabs hold and show, behind their pages.
    talvex::tabs::Session& session();
    const talvex::tabs::Session& session() const;
    // The session driven by control names, as every page binds to it.
    talvex::tabs::SessionControls& controls() { return *controls_; }

    // The window's dice: the generator and every face counted since start-up.
    talvex::app::DiceService& dice() { return *dice_; }
    const talvex::app::DiceService& dice() const { return *dice_; }

    // "Chances… (F2)": opens the Chances window (made when first asked for).
    QAction* chancesAction() const;

protected:
    void showEvent(QShowEvent* event) override;
    // A new desktop palette or style paints the window's desktop colours again.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // The pages' shared context menu and its entries.
    void AddPageMenu();
    // F1 and the menu entry: made the first time, shown again after.
    void ShowKeysAndAbout();

    std::unique_ptr<Ui::MainForm> ui;
    std::unique_ptr<talvex::tabs::SessionControls> controls_;
    std::unique_ptr<talvex::app::DiceService> dice_;
    std::unique_ptr<talvex::app::ActionGuard> guard_;
    std::unique_ptr<talvex::app::ControlEvents> events_;
    talvex::app::PageMenu* pageMenu_ = nullptr;
    QPointer<talvex::app::KeysAndAboutWindow> keysAndAbout_;
    talvex::app::ChancesLauncher* chances_ = nullptr; // a child of the window
    bool shownOnce_ = false;
    bool repainting_ = false; // painting sends palette changes of its own
};
