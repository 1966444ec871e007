// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/ChancesWindow.h"

#include "chances/ChanceList.h"
#include "chances/PageChances.h"
#include "controls/ActionGuard.h"
#include "controls/DiceService.h"
#include "controls/FocusFrame.h"
#include "core/InternalError.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>

namespace talvex::app {
namespace {

constexpr int kGap = 8; // between the two windows
// How long after showing an activation counts as the platform's, not the player's.
constexpr int kActivationWait = 500; // ms

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString percent(const Fraction& chance)
{
    return fromStd(chance.percentText()) + QLatin1Char('%');
}

// The line above the chances, and the first line of a copy: the tab and
// what the chances were computed from.
QString headerText(const PageChances& shown)
{
    return shown.inputs.isEmpty() ? shown.tab : shown.tab + QStringLiteral(": ") + shown.inputs;
}

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The attrition buttons side by side: a row per result, a column per rating.
QTableWidget* makeTable(const ChanceSection& section, QWidget* parent)
{
    auto* table = new QTableWidget(static_cast<int>(section.rows.size()), static_cast<int>(section.columns.size()),
                                   parent);
    table->setAccessibleName(fromStd(section.title));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QStringList columns;
    for (const std::string& column : section.columns)
        columns << fromStd(column);
    table->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (const ChanceRow& row : section.rows)
        rows << fromStd(row.text());
    table->setVerticalHeaderLabels(rows);
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const Fraction& chance = section.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(percent(chance));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(fromStd(chance.text()));
            item->setData(Qt::AccessibleTextRole,
                          columns[c] + QStringLiteral(", ") + rows[r] + QStringLiteral(": ") + percent(chance));
            item->setData(Qt::AccessibleDescriptionRole, fromStd(chance.text()));
            table->setItem(r, c, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setMinimumSectionSize(table->fontMetrics().horizontalAdvance(QStringLiteral("100.0%"))
                                                     + 8);
    table->resizeRowsToContents();
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth()
                 + table->horizontalScrollBar()->sizeHint().height(); // room for its bar when narrow
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedHeight(height);
    return table;
}

} // namespace

ChancesWindow::ChancesWindow(QTabWidget* tabs, const DiceService& dice, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool),
      tabs_(tabs),
      dice_(dice),
      mainWindow_(mainWindow),
      shown_(std::make_unique<PageChances>())
{
    setObjectName(QStringLiteral("fChances"));
    setWindowTitle(QStringLiteral("Chances"));
    // Opening it leaves the player typing where they were.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A window of its own, not a child of the main window: its keys (F2,
    // Esc) are its own, and closing the main window still quits.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(440, std::max(mainWindow->height(), 640)); // room for a tab's chances without scrolling much
    setMinimumWidth(400);                             // narrower, the outcomes and the attrition table are cut short

    header_ = makeLabel(QString(), this);
    header_->setObjectName(QStringLiteral("lChancesInputs"));
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new ChanceList(this);
    tables_ = new QWidget(this);
    tablesLayout_ = new QVBoxLayout(tables_);
    tablesLayout_->setContentsMargins(0, 0, 0, 0);
    tables_->hide();
    copy_ = new QPushButton(QStringLiteral("&Copy"), this);
    copy_->setObjectName(QStringLiteral("bChancesCopy"));
    connect(copy_, &QPushButton::clicked, this, &ChancesWindow::copyToClipboard);
    ShowButtonFocus(this); // as the main window's buttons

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);
    layout->addWidget(tables_);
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
        const QRect main = mainWindow_->frameGeometry();
        QPoint at = main.topRight() + QPoint(kGap, 0);
        if (const QScreen* screen = mainWindow_->screen()) {
            const QRect room = screen->availableGeometry();
            const int right = room.right() - main.right() - kGap;
            const int left = main.left() - room.left() - kGap;
            // The right side, else the left; where neither holds it, the wider
            // of the two, the window narrowed to fit where it can be.
            const bool onLeft = right < width() && (left >= width() || left > right);
            const int roomBeside = onLeft ? left : right;
            if (roomBeside < width())
                resize(std::max(roomBeside, minimumWidth()), height());
            if (onLeft)
                at.setX(main.left() - kGap - width());
            if (height() > room.height())
                resize(width(), room.height());
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
        }
        move(at);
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

void ChancesWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    if (tabs_->tabText(tabs_->currentIndex()) == QLatin1String("Stats"))
        watches_.push_back(connect(&dice_, &DiceService::rolled, this, later));
}

void ChancesWindow::refresh()
{
    const int index = tabs_->currentIndex();
    try {
        *shown_ = ReadPageChances(tabs_->tabText(index), tabs_->widget(index), dice_.faceCounts());
    } catch (const InternalError&) {
        *shown_ = PageChances{tabs_->tabText(index), {}, {}};
        ChanceSection section;
        section.title = "Chances";
        section.error = ErrorMessage(std::current_exception()).toStdString();
        shown_->report.sections.push_back(std::move(section));
    }
    render();
}

void ChancesWindow::render()
{
    const QString heading = headerText(*shown_);
    header_->setText(heading);

    list_->setSections(shown_->report.sections);

    // The tables (Misc.'s attrition) are made again; the list is reused.
    while (QLayoutItem* item = tablesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    bool anyTable = false;
    for (const ChanceSection& section : shown_->report.sections) {
        if (section.columns.empty())
            continue;
        QLabel* title = makeLabel(fromStd(section.title), tables_);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        tablesLayout_->addWidget(title);
        tablesLayout_->addWidget(makeTable(section, tables_));
        anyTable = true;
    }
    tables_->setVisible(anyTable);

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
    QStringList lines;
    lines << headerText(*shown_);
    for (const ChanceSection& section : shown_->report.sections) {
        const QString title = fromStd(section.title);
        if (!section.error.empty()) {
            lines << title + QStringLiteral(": ") + fromStd(section.error);
            continue;
        }
        for (const ChanceFact& fact : section.facts) {
            QString line = title + QStringLiteral(": ") + fromStd(fact.label) + QLatin1Char('\t') + fromStd(fact.value);
            if (!fact.exact.empty())
                line += QLatin1Char('\t') + fromStd(fact.exact);
            lines << line;
        }
        for (std::size_t r = 0; r < section.rows.size(); ++r) {
            const QString outcome = fromStd(section.rows[r].text());
            if (section.columns.empty()) {
                const Fraction& chance = section.rows[r].chance;
                lines << title + QStringLiteral(": ") + outcome + QLatin1Char('\t') + percent(chance)
                             + QLatin1Char('\t') + fromStd(chance.text());
                continue;
            }
            for (std::size_t c = 0; c < section.columns.size(); ++c) {
                const Fraction& chance = section.cells[r][c];
                lines << title + QStringLiteral(", ") + fromStd(section.columns[c]) + QStringLiteral(": ") + outcome
                             + QLatin1Char('\t') + percent(chance) + QLatin1Char('\t') + fromStd(chance.text());
            }
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ChancesWindow::copyToClipboard() const
{
    QApplication::clipboard()->setText(plainText());
}

} // namespace talvex::app
