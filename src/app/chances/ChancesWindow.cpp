// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/ChancesWindow.h"

#include "chances/ChanceList.h"
#include "chances/ChancesPlacement.h"
#include "controls/ActionGuard.h"
#include "controls/DiceService.h"
#include "controls/FocusFrame.h"
#include "controls/TextOf.h"
#include "core/chances/ChanceReport.h"
#include "core/errors/InternalError.h"
#include "tabs/Session.h"
#include "tabs/TabChances.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QWindow>

namespace talvex::app {

// The chances shown: of which tab, the line of its inputs, the report.
struct ShownChances {
    QString tab;
    QString heading;
    ChanceReport report;
};

namespace {

// How long after showing an activation counts as the platform's, not the player's.
constexpr int kActivationWait = 500; // ms

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ChancesWindow::ChancesWindow(QTabWidget* tabs, const tabs::Session& session, const DiceService& dice,
                             QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool),
      tabs_(tabs),
      session_(session),
      dice_(dice),
      mainWindow_(mainWindow),
      shown_(std::make_unique<ShownChances>())
{
    setObjectName(QStringLiteral("fChances"));
    setWindowTitle(QStringLiteral("Chances"));
    // Opening it leaves the player typing where they were.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A window of its own, not a child of the main window: its keys (F2,
    // Esc) are its own, and closing the main window still quits.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Room for a tab's chances without scrolling much, where the screen has it.
    wanted_ = QSize(440, std::max(mainWindow->height(), 640));
    resize(wanted_);
    setMinimumWidth(400); // narrower, the attrition table's columns crowd its outcomes

    header_ = makeLabel(QString(), this);
    header_->setObjectName(QStringLiteral("lChancesInputs"));
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new ChanceList(this);
    copy_ = new QPushButton(QStringLiteral("&Copy"), this);
    copy_->setObjectName(QStringLiteral("bChancesCopy"));
    connect(copy_, &QPushButton::clicked, this, &ChancesWindow::copyToClipboard);
    ShowButtonFocus(this); // as the main window's buttons

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(list_, 1); // scrolls inside; the heading and Copy stay in view
    layout->addLayout(buttons);

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    auto* copyKeys = new QShortcut(QKeySequence::Copy, this);
    connect(copyKeys, &QShortcut::activated, this, &ChancesWindow::copyToClipboard);

    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &ChancesWindow::refresh);
}

ChancesWindow::~ChancesWindow() = default;

void ChancesWindow::showBesideMainWindow()
{
    if (!isVisible()) {
        // Until it is shown, its frame is unknown: the main window's stands in.
        const QRect main = mainWindow_->frameGeometry();
        const QRect inside = mainWindow_->geometry();
        const QMargins frame(inside.left() - main.left(), inside.top() - main.top(), main.right() - inside.right(),
                             main.bottom() - inside.bottom());
        if (const QScreen* screen = mainWindow_->screen())
            setGeometry(PlaceBeside(main, wanted_, minimumWidth(), frame, screen->availableGeometry()));
        else
            move(main.topRight() + QPoint(8, 0));
        fitPending_ = true;
        // Some platforms activate every window they show, whatever it asks:
        // the activation that follows the showing goes back to the main
        // window, so the player goes on typing where they were.
        handBackActivation_ = mainWindow_->isActiveWindow();
        if (handBackActivation_)
            QTimer::singleShot(kActivationWait, this, [this] { handBackActivation_ = false; });
        show();
    }
    raise();
}

bool ChancesWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (handBackActivation_) {
            handBackActivation_ = false;
            mainWindow_->activateWindow();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        handBackActivation_ = false; // the player's own choice
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ChancesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Once on the screen, the window manager's frame is known: the window is
    // fitted to the screen again with it.
    if (watched == windowHandle() && event->type() == QEvent::Expose && fitPending_ && windowHandle()->isExposed()) {
        fitPending_ = false;
        fitOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void ChancesWindow::fitOnScreen()
{
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    const QRect room = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    const QRect inside = geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    setGeometry(
        PlaceBeside(mainWindow_->frameGeometry(), size(), std::min(minimumWidth(), size().width()), margins, room));
}

void ChancesWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle())
        window->installEventFilter(this); // installing twice keeps one filter
    tabWatch_ = connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        followShownTab();
        pending_.start();
    });
    followShownTab();
    refresh(); // at once: the window opens with its chances
}

void ChancesWindow::hideEvent(QHideEvent* event)
{
    // Closed, it costs the main window nothing.
    stopFollowing();
    disconnect(tabWatch_);
    pending_.stop();
    QWidget::hideEvent(event);
}

void ChancesWindow::stopFollowing()
{
    for (const QMetaObject::Connection& watch : watches_)
        disconnect(watch);
    watches_.clear();
}

void ChancesWindow::followShownTab()
{
    stopFollowing();
    QWidget* page = tabs_->currentWidget();
    if (!page)
        return;
    // Every input of the page: typing, spinner steps and text set by an
    // action change an edit's text; picks and ticks their lists and boxes.
    // The refresh waits for the page's own handlers (the flak total).
    const auto later = [this] { pending_.start(); };
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        watches_.push_back(connect(edit, &QLineEdit::textChanged, this, later));
    for (QComboBox* list : page->findChildren<QComboBox*>())
        watches_.push_back(connect(list, &QComboBox::currentIndexChanged, this, later));
    for (QAbstractButton* box : page->findChildren<QAbstractButton*>()) {
        if (box->isCheckable())
            watches_.push_back(connect(box, &QAbstractButton::toggled, this, later));
    }
    if (tabs_->currentIndex() == static_cast<int>(tabs::TabId::Stats))
        watches_.push_back(connect(&dice_, &DiceService::rolled, this, later));
}

void ChancesWindow::refresh()
{
    try {
        const tabs::TabId tab = tabs::TabAt(tabs_->currentIndex());
        shown_->tab = TextOf(tabs::TabCaption(tab));
        shown_->heading = TextOf(tabs::TabHeading(session_, tab));
        shown_->report = tabs::TabChances(session_, tab);
    } catch (const InternalError&) {
        // A tab the session does not know: its fault, in place of chances.
        shown_->tab = shown_->heading = QStringLiteral("Chances");
        shown_->report = {};
        shown_->report.add("Chances", ChanceStop{ErrorMessage(std::current_exception()).toStdString()});
    }
    render();
}

void ChancesWindow::render()
{
    const QString heading = shown_->heading;
    header_->setText(heading);

    list_->setSections(shown_->report.sections);

    // Screen readers hear that the chances changed, and for what.
    setAccessibleName(QStringLiteral("Chances: ") + shown_->tab);
    setAccessibleDescription(heading);
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
}

QString ChancesWindow::plainText() const
{
    return TextOf(ChanceReportText(shown_->heading.toStdString(), shown_->report));
}

void ChancesWindow::copyToClipboard() const
{
    QApplication::clipboard()->setText(plainText());
}

} // namespace talvex::app
