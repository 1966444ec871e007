// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What opening a tab costs the first time, when its page makes its controls,
// against opening it again: for each tab, the time from the switch to the
// end of its repaint, offscreen. Each run opens a new window and visits the
// tabs in order; the first run also pays for loading what the process had
// not loaded yet (the barrage list's monospace face, for one).
//
//   bench_first_tab_show [RUNS]      (default 50)
#include "window/MainForm.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Shows tab `index` and lets the event loop lay it out and paint it.
double ShowMillis(QTabWidget* tabs, int index)
{
    const auto start = Clock::now();
    tabs->setCurrentIndex(index);
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    int count = 0;
    std::vector<std::vector<double>> first, again;
    std::vector<QString> captions;
    for (int run = 0; run < runs; ++run) {
        TfMain window;
        window.show();
        QApplication::processEvents();
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Charts"));
        if (run == 0) {
            count = tabs->count();
            first.resize(static_cast<std::size_t>(count));
            again.resize(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                captions.push_back(tabs->tabText(i));
        }
        for (int i = 1; i < count; ++i)
            first[static_cast<std::size_t>(i)].push_back(ShowMillis(tabs, i));
        for (int i = 1; i < count; ++i)
            again[static_cast<std::size_t>(i)].push_back(ShowMillis(tabs, i));
    }
    std::printf("opening a tab, with its repaint, %d windows (platform %s), milliseconds:\n", runs,
                qPrintable(QApplication::platformName()));
    std::printf("  %-8s %12s %14s %14s\n", "tab", "first, run 1", "first, median", "again, median");
    for (int i = 1; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::printf("  %-8s %12.2f %14.2f %14.2f\n", qPrintable(captions[at]), first[at].front(), Median(first[at]),
                    Median(again[at]));
    }
    return 0;
}
