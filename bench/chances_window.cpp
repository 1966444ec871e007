// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Chances window: the time from F2 to the window shown with its chances
// the first time it is opened, then the median time of one refresh on each tab
// (read the inputs, compute, lay the rows out and paint) after a change.
//
//   bench_chances_window [REFRESHES]     (default 200 per tab)
#include "chances/ChancesWindow.h"
#include "window/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int refreshes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    using Clock = std::chrono::steady_clock;

    TfMain window;
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Charts"));
    for (int i = tabs->count() - 1; i >= 0; --i) // every page built, as after a look round
        tabs->setCurrentIndex(i);
    tabs->setCurrentIndex(1); // Ground
    QApplication::processEvents();

    const auto start = Clock::now();
    window.chancesAction()->trigger();
    talvex::app::ChancesWindow* chances = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<talvex::app::ChancesWindow*>(shown))
            chances = found;
    }
    chances->repaint();
    QApplication::processEvents();
    const double firstOpen = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("Chances window, first open with its chances (platform %s): %.2f ms\n",
                qPrintable(QApplication::platformName()), firstOpen);

    // One refresh per change of an input: a toggled factor text on each tab's
    // first edit (Turn and Stats have none: their tab is shown again).
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        QLineEdit* edit = tabs->currentWidget()->findChild<QLineEdit*>();
        std::vector<double> millis;
        for (int i = 0; i < refreshes; ++i) {
            const auto began = Clock::now();
            if (edit)
                edit->setText(edit->text() + QStringLiteral("0"));
            else
                tabs->currentChanged(tab);
            QApplication::processEvents(); // the refresh and its repaint
            millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
            if (edit)
                edit->setText(edit->text().chopped(1));
            QApplication::processEvents();
        }
        std::sort(millis.begin(), millis.end());
        std::printf("  refresh on %-8s median %.3f ms, p99 %.3f ms\n", qPrintable(tabs->tabText(tab)),
                    millis[millis.size() / 2], millis[millis.size() * 99 / 100]);
    }
    return 0;
}
