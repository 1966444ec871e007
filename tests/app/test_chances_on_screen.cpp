// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Chances window on a real screen with a window manager (run by
// on_screen/run-on-screen.sh at a laptop's size): F2 opens it beside the main
// window, its frame within the screen and its Copy button in view.
#include "chances/ChancesWindow.h"
#include "window/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using talvex::app::ChancesWindow;

namespace {

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Whether `window` is shown and framed by the window manager; a busy
// machine frames late.
bool WaitForFrame(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, 20000)
           && QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 20000);
}

} // namespace

class TestChancesOnScreen : public QObject {
    Q_OBJECT

private slots:
    void opensBesideTheMainWindowWithinTheScreen()
    {
        TfMain main;
        main.show();
        QVERIFY(WaitForFrame(&main));
        main.findChild<QTabWidget*>(QStringLiteral("Charts"))->setCurrentIndex(1); // Ground, the tallest list
        main.chancesAction()->trigger();

        ChancesWindow* chances = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<ChancesWindow*>(window))
                chances = found;
        }
        QVERIFY(chances);
        QVERIFY(WaitForFrame(chances));

        const QRect room = chances->screen()->availableGeometry();
        // Fitted once its real frame is known.
        QTRY_VERIFY2_WITH_TIMEOUT(
            room.contains(chances->frameGeometry()),
            qPrintable(Describe(chances->frameGeometry()) + QStringLiteral(" in ") + Describe(room)), 20000);
        const auto* copy = chances->findChild<QPushButton*>(QStringLiteral("bChancesCopy"));
        QVERIFY(copy && copy->isVisible());
        QVERIFY(room.contains(QRect(copy->mapToGlobal(QPoint(0, 0)), copy->size())));
        // There is room beside: it covers none of the main window.
        QVERIFY2(
            !chances->frameGeometry().intersects(main.frameGeometry()),
            qPrintable(Describe(chances->frameGeometry()) + QStringLiteral(" over ") + Describe(main.frameGeometry())));
        // The player goes on typing in the main window.
        QTRY_VERIFY_WITH_TIMEOUT(main.isActiveWindow(), 20000);
    }
};

QTEST_MAIN(TestChancesOnScreen)
#include "test_chances_on_screen.moc"
