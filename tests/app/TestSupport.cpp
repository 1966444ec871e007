// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "TestSupport.h"

#include <QTimer>

#include <QMenu>

#include <numeric>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

namespace testsupport {

// Drives the real window as a player would, with dice the test can fix in advance. A test opens
// the window, shows a tab, sends mouse and key events to its controls and reads back what they
// show. An event is handled before its helper returns, so an action that opens a dialog and waits
// for it holds the test up. A timer started beforehand, by ErrorBoxWatcher or WhenModalOpens, has
// to answer from inside the dialog's event loop.
void ScriptDice(TfMain* window, std::vector<int> faces)
{
    window->dice().setFaceSource([faces = std::move(faces), next = std::size_t{0}]() mutable {
        // With faces {3, 5} the third die finds next at 2, the size, and stops here before reading
        // past the end.
        if (next == faces.size())
            qFatal("more dice rolled than scripted: all %zu are used", faces.size());
        return faces[next++];
    });
}

std::unique_ptr<TfMain> OpenWindow()
{
    auto window = std::make_unique<TfMain>();
    window->show();
    window->activateWindow();
    // Only a warning, as the window is still usable: EnsureActive asks again before input, and
    // there a failure fails the test.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}

void ShowTab(TfMain* window, const QString& caption)
{
    auto* tabs = Find<QTabWidget>(window, "Charts");
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption) {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return;
        }
    }
    qFatal("no tab %s", qPrintable(caption));
}

std::unique_ptr<TfMain> OpenWindowOn(const QString& caption)
{
    auto window = OpenWindow();
    ShowTab(window.get(), caption);
    return window;
}

void ShowEveryTab(TfMain* window)
{
    auto* tabs = Find<QTabWidget>(window, "Charts");
    for (int i = 0; i < tabs->count(); ++i)
        ShowTab(window, tabs->tabText(i));
    ShowTab(window, tabs->tabText(0));
}

void EnsureActive(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void Click(QWidget* widget)
{
    EnsureActive(widget->window());
    QPoint at = widget->rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // A check box answers clicks on its box and caption only.
        QStyleOptionButton option;
        // initFrom copies the widget's geometry, state and font metrics but not its caption, which
        // the style needs to work out how far the clickable part reaches.
        option.initFrom(box);
        option.text = box->text();
        at = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    EnsureActive(widget->window());
}

void Click(QWidget* window, const char* name)
{
    Click(Find<QWidget>(window, name));
}

void SetChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() != checked)
        Click(box);
    QCOMPARE(box->isChecked(), checked);
}

void PickWithKeys(QComboBox* list, int index)
{
    list->setFocus(Qt::TabFocusReason);
    // Home makes the first item current, so the Down steps equal the index: item 2 is Home, Down,
    // Down. The final check catches a list that skips an entry, as for a disabled one.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

void PickWithMouse(QComboBox* list, int index)
{
    Click(list);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
    // The pointer comes in two moves, from 12 pixels below the item's centre and then onto it, so
    // the list sees it travel before the click.
    QTest::mouseMove(view->viewport(), at + QPoint(0, 12));
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentIndex(), index);
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    EnsureActive(edit->window());
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    // Typing an empty text sends no key at all and would leave the old text selected but in place,
    // so Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    EnsureActive(edit->window());
}

QString TotalRollsLine(TfMain* window)
{
    const QStringList lines = Lines(Find<QPlainTextEdit>(window, "memoDiceStats")->toPlainText());
    return lines.isEmpty() ? QString() : lines.last();
}

std::int64_t DiceCounted(const TfMain* window)
{
    const talvex::FaceCounts& counts = window->dice().faceCounts();
    // The 64-bit start value sets the type of the running sum; a plain 0 would add up in int.
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

QStringList Lines(const QString& text)
{
    // "a\nb\n" splits into "a", "b" and an empty text, which is dropped. An empty text gives no
    // lines, and of several empty lines at the end only one goes.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

QColor Background(const QWidget* field)
{
    return field->palette().color(QPalette::Window);
}

ErrorBoxWatcher::ErrorBoxWatcher()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Text, title and icon are read before the click on OK, which closes the box.
        messages << box->text();
        titles << box->windowTitle();
        allCritical = allCritical && box->icon() == QMessageBox::Critical;
        box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
}

ErrorBoxWatcher::~ErrorBoxWatcher()
{
    timer_.stop();
}

QMenu* RightClick(QWidget* widget, QPoint at)
{
    EnsureActive(widget->window());
    // Sent to the native window, in its coordinates, because Qt makes the context menu request
    // while passing a window's right click on; a mouse event given straight to the widget brings
    // none.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, widget->mapTo(widget->window(), at));
    QMenu* menu = nullptr;
    // QTRY_VERIFY leaves its function with a bare return, which one returning a pointer cannot
    // have. The lambda takes that return, and a menu that never opens comes back as null.
    [&menu] { QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr); }();
    return menu;
}

// A point of `page` where no control stands.
QPoint EmptySpot(const QWidget* page)
{
    // Tries a grid of points 4 pixels apart, row by row from (2, 2). Hidden children do not count
    // as covering a point.
    for (int y = 2; y < page->height(); y += 4)
        for (int x = 2; x < page->width(); x += 4)
            if (!page->childAt(x, y))
                return {x, y};
    qFatal("page %s is covered by controls", qPrintable(page->objectName()));
}

QStringList Entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        QString text = action->text();
        // An entry "Copy" that shows its key reads "Copy", a tab, "Ctrl+C". Entry compares the
        // text alone, without the key.
        if (!action->shortcut().isEmpty() && action->isShortcutVisibleInContextMenu())
            text += QLatin1Char('\t') + action->shortcut().toString();
        texts << text;
    }
    return texts;
}

QAction* Entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Clicks an entry of an open menu, which closes it.
void Choose(QMenu* menu, const QString& text)
{
    QAction* action = Entry(menu, text);
    QVERIFY2(action, qPrintable(text));
    QVERIFY(action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void CloseMenu(QMenu* menu)
{
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void ChooseOnPage(TfMain* window, const QString& text)
{
    QWidget* page = Find<QTabWidget>(window, "Charts")->currentWidget();
    // On an empty spot the click reaches the page itself; on a control it could open that
    // control's own menu, such as an edit's.
    QMenu* menu = RightClick(page, EmptySpot(page));
    QVERIFY(menu);
    Choose(menu, text);
}

void WhenModalOpens(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, since an answer that spins the event loop would
            // otherwise be called again for the same dialog. Deletion waits because this code, and
            // the answer it holds, belong to the timer's connection.
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

} // namespace testsupport
