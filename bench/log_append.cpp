// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The cost of one log append when the log already holds n lines: appending
// must touch only the end, so the 100,000th line costs about what the 1,000th
// does.
#include "controls/ResultLog.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

using namespace talvex::app;

namespace {

void AppendAfter(benchmark::State& state)
{
    QPlainTextEdit log;
    SetUpResultLog(&log);
    log.resize(321, 89);
    log.show();
    const QString line = QStringLiteral("> Weather/Flight Roll: 35 (dr: 35)");
    for (int i = 0; i < state.range(0) - 1; ++i)
        AppendLogLine(&log, line);
    QApplication::processEvents();
    for (auto _ : state) {
        AppendLogLine(&log, line);
        QApplication::processEvents(); // let the view repaint as it would at the table
    }
    state.counters["lines_at_end"] = log.document()->blockCount() - 1;
}

} // namespace

BENCHMARK(AppendAfter)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
