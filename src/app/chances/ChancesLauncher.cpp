// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/ChancesLauncher.h"

#include "chances/ChancesWindow.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace talvex::app {

// Adds the F2 action to the main window and opens the Chances window on demand. The launcher is
// the main window's child and watches its events, closing the Chances window when the main one
// closes or hides. The window is built on the first open and then kept, so later calls show the
// same one again.
ChancesLauncher::ChancesLauncher(QWidget* mainWindow, QTabWidget* tabs, const tabs::Session& session,
                                 const DiceService& dice)
    : QObject(mainWindow), mainWindow_(mainWindow), tabs_(tabs), session_(session), dice_(dice)
{
    action_ = new QAction(QStringLiteral("Chances… (F2)"), mainWindow);
    action_->setObjectName(QStringLiteral("aChances"));
    action_->setShortcut(Qt::Key_F2);
    action_->setShortcutContext(Qt::WindowShortcut);
    action_->setShortcutVisibleInContextMenu(false); // the text names the key already
    connect(action_, &QAction::triggered, this, &ChancesLauncher::open);
    mainWindow->addAction(action_);
    mainWindow->installEventFilter(this);
}

// Defined here because destroying window_ needs the full ChancesWindow type, which the header only
// declares.
ChancesLauncher::~ChancesLauncher() = default;

bool ChancesLauncher::eventFilter(QObject* watched, QEvent* event)
{
    if (window_ && watched == mainWindow_ && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        window_->close();
    // The event is passed on, so the main window still handles its own closing.
    return QObject::eventFilter(watched, event);
}

void ChancesLauncher::open()
{
    if (!window_)
        window_ = std::make_unique<ChancesWindow>(tabs_, session_, dice_, mainWindow_);
    window_->showBesideMainWindow();
}

} // namespace talvex::app
