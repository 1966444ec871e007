// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/MainForm.h"

#include "ui_MainForm.h"

#include "chances/ChancesLauncher.h"
#include "controls/AccessibleNames.h"
#include "controls/ActionGuard.h"
#include "controls/ControlEvents.h"
#include "controls/DiceService.h"
#include "controls/FocusFrame.h"
#include "controls/Fonts.h"
#include "controls/PageMenu.h"
#include "controls/RunThenShow.h"
#include "controls/SystemColors.h"
#include "controls/TabBinder.h"
#include "controls/TextOf.h"
#include "controls/WindowKeys.h"
#include "pages/AirPage.h"
#include "pages/BarragePage.h"
#include "pages/GroundPage.h"
#include "pages/MiscPage.h"
#include "pages/StatsPage.h"
#include "pages/TurnPage.h"
#include "tabs/ResultsCopy.h"
#include "tabs/SessionControls.h"
#include "tabs/TabChances.h"
#include "window/KeysAndAboutWindow.h"
#include "window/ProgramInfo.h"
#include "window/SealedDice.h"
#include "window/ShowInFront.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>

using namespace talvex::app;

namespace {

// The icon comes at each size the desktop draws it (src/app/CMakeLists.txt
// lists them), each drawn for its size rather than one large image scaled
// down: sharper, and small to read. They are PNGs and read as such, without
// probing every image format (which loads the gif, ico and jpeg plugins and
// the jpeg library).
QIcon WindowIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext()) {
        QImageReader reader(sizes.next(), "png");
        reader.setAutoDetectImageFormat(false); // else every plugin is asked whether it reads "png"
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

TfMain::TfMain(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::MainForm>())
{
    // The tabs' behaviour; decimals read with the regional settings' separator
    // as they stand when read. An error an action carries on after is shown
    // at once, over what the action has written by then: its page shows that
    // first.
    controls_ = std::make_unique<talvex::tabs::SessionControls>(
        0, talvex::tabs::NumberFormat([] { return QLocale().decimalPoint().toStdString(); }),
        [this](const std::exception_ptr& error) {
            RunningAction::showSoFar();
            ShowErrorBox(this, ErrorMessage(error));
        });
    dice_ = std::make_unique<DiceService>(session().dice);
    InstallAccessibleInterfaces();
    // The controls are laid out in the window's face from the start; the
    // desktop's font is back once the window is built.
    const ScopedApplicationFont buildingFont(UiFont(11));
    setFont(UiFont(11));
    ui->setupUi(this);
    setWindowTitle(ProgramTitle());

    // A fixed frame: minimise and close, no resizing, no maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(359, 467);
    setWindowIcon(WindowIcon());
    PaintDesktop(this, DesktopColours::Face);
    QLabel* const banner = ui->Label26;
    banner->setFont(UiFont(19, true));

    // Each page is made inside the window, so its controls join the window's
    // focus chain in the order they are made. The four rule pages make their
    // controls when first shown (OnDemandPage): start-up builds the Turn tab
    // a player sees, and Stats, small, which follows every roll.
    QTabWidget* const tabs = ui->Charts;
    guard_ = std::make_unique<ActionGuard>(this);
    events_ = std::make_unique<ControlEvents>(*guard_);
    new WindowKeys(this, tabs);
    tabs->addTab(new TurnPage(*controls_, *events_, tabs), QStringLiteral("Turn"));
    tabs->addTab(new GroundPage(*controls_, *events_, tabs), QStringLiteral("Ground"));
    tabs->addTab(new BarragePage(*controls_, *events_, tabs), QStringLiteral("Barrage"));
    tabs->addTab(new AirPage(*controls_, *events_, tabs), QStringLiteral("Air"));
    tabs->addTab(new MiscPage(*controls_, *events_, tabs), QStringLiteral("Misc."));
    auto* const stats = new StatsPage(session().stats, *dice_, tabs);
    tabs->addTab(stats, QStringLiteral("Stats"));
    // The counts' text is rebuilt once per action, however many dice it rolls.
    guard_->setAfterEachAction([stats] { stats->refreshIfStale(); });

    // F2 anywhere in the window opens the Chances window.
    chances_ = new ChancesLauncher(this, tabs, session(), *dice_);
    AddPageMenu();
    FormCreate();
}

talvex::tabs::Session& TfMain::session()
{
    return controls_->session();
}

const talvex::tabs::Session& TfMain::session() const
{
    return controls_->session();
}

QAction* TfMain::chancesAction() const
{
    return chances_->action();
}

TfMain::~TfMain() = default;

void TfMain::SeedDice(std::uint32_t state)
{
    dice_->seed(state);
}

void TfMain::FormCreate()
{
    // Each page sets its own start-up state as it is built.
    RunGuarded(this, [this] { SeedDice(talvex::SeedFromClock()); });
    ui->Charts->setCurrentIndex(0);
}

void TfMain::AddPageMenu()
{
    pageMenu_ = new PageMenu(this);
    QTabWidget* const tabs = ui->Charts;
    for (int i = 0; i < tabs->count(); ++i)
        pageMenu_->installOn(tabs->widget(i));

    // The results under the line of inputs they came from, as the Chances
    // window heads its chances: a reader of the copy can check the roll.
    auto* copyResults = new QAction(QStringLiteral("Copy Results"), this);
    connect(copyResults, &QAction::triggered, this, [this, tabs] {
        RunGuarded(this, [this, tabs] {
            if (const QWidget* page = pageMenu_->page())
                QApplication::clipboard()->setText(
                    TextOf(talvex::tabs::CopyResultsText(session(), talvex::tabs::TabAt(tabs->indexOf(page)))));
        });
    });
    // Nothing to copy leaves the clipboard as it is.
    connect(pageMenu_, &PageMenu::opening, copyResults, [this, copyResults, tabs](QWidget* page) {
        copyResults->setEnabled(
            !talvex::tabs::CopyResultsText(session(), talvex::tabs::TabAt(tabs->indexOf(page))).empty());
    });
    pageMenu_->addAction(copyResults);

    // Dice a remote opponent can check: the game started again sealed shows
    // on every page and in the title.
    auto* sealedDice = new SealedDice(this, *controls_, [this] {
        for (TabBinder* page : findChildren<TabBinder*>())
            page->show();
        emit dice_->rolled(); // the counts start again from zero
        if (auto* stats = findChild<StatsPage*>())
            stats->refreshIfStale();
        setWindowTitle(ProgramTitle() + QStringLiteral(" \u2013 sealed by \u201c") + TextOf(controls_->sealedBy())
                       + QStringLiteral("\u201d"));
    });
    for (QAction* action : {sealedDice->copyRecordAction(), sealedDice->sealAction(), sealedDice->newPhraseAction(),
                            sealedDice->checkRecordAction()})
        pageMenu_->addAction(action);

    // F1 anywhere in the window, and the same entry on every page.
    auto* keysAndAbout = new QAction(QStringLiteral("Keys and About\u2026 (F1)"), this);
    keysAndAbout->setShortcut(QKeySequence(Qt::Key_F1));
    keysAndAbout->setShortcutContext(Qt::WindowShortcut);
    keysAndAbout->setShortcutVisibleInContextMenu(false); // the text names the key already
    connect(keysAndAbout, &QAction::triggered, this, [this] { RunGuarded(this, [this] { ShowKeysAndAbout(); }); });
    addAction(keysAndAbout);
    pageMenu_->addAction(chances_->action());
    pageMenu_->addAction(keysAndAbout);
}

void TfMain::ShowKeysAndAbout()
{
    ShowInFront(keysAndAbout_, [this] { return new KeysAndAboutWindow(this); });
}

void TfMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new desktop palette reaches the window as a change of its own palette.
    switch (event->type()) {
    case QEvent::StyleChange:
        FollowApplicationStyle(); // the push buttons wear a style of their own
        [[fallthrough]];
    case QEvent::PaletteChange:
        if (!repainting_) {
            repainting_ = true;
            ReapplyDesktopColours(this);
            repainting_ = false;
        }
        break;
    default:
        break;
    }
}

void TfMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        if (const QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
        ui->Charts->tabBar()->setFocus(Qt::OtherFocusReason); // Enter then rolls initiative
    }
}
