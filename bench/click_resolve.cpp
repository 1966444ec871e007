// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The cost of one click on "Resolve Combat" on the Ground tab, with the
// repaint it causes: the click runs the action (dice, tables, result fields,
// the Stats counts) and the event loop then paints the window offscreen.
// Prints the median and the 99th percentile over some thousands of clicks.
//
//   bench_click_resolve [CLICKS]      (default 5000, after 200 to warm up)
#include "window/MainForm.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Counts the paint events a widget receives, to show that each click is
// measured with its repaint.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double Percentile(const std::vector<double>& sorted, double fraction)
{
    const auto index = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;

    TfMain window;
    window.show();
    QApplication::processEvents();
    window.SeedDice(12345);                                                      // the same dice every run
    window.findChild<QTabWidget*>(QStringLiteral("Charts"))->setCurrentIndex(1); // Ground
    QApplication::processEvents();

    auto* resolve = window.findChild<QPushButton*>(QStringLiteral("bResolveCombat"));
    auto* result = window.findChild<QLabel*>(QStringLiteral("tAttackerResult"));
    PaintCounter counter;
    result->installEventFilter(&counter);

    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(clicks));
    for (int i = -200; i < clicks; ++i) {
        const auto start = Clock::now();
        resolve->click();
        QApplication::processEvents(); // the repaint, as the event loop would run it
        const auto elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (i >= 0)
            micros.push_back(elapsed);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("click on Resolve Combat with its repaint, %d clicks (platform %s):\n", clicks,
                qPrintable(QApplication::platformName()));
    std::printf("  median %.3f ms, p99 %.3f ms, min %.3f ms, max %.3f ms; %.2f result-field paints per click\n",
                Percentile(micros, 0.5) / 1000, Percentile(micros, 0.99) / 1000, micros.front() / 1000,
                micros.back() / 1000, static_cast<double>(counter.paints) / (clicks + 200));
    return 0;
}
