// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Recomputing the chances of each tab from the rules library, as the Chances
// window does on every change of an input. Read the median of the repetitions;
// the window needs each under 2 ms.
#include "core/chances/AirChances.h"
#include "core/chances/BarrageChances.h"
#include "core/chances/DiceFairness.h"
#include "core/chances/GroundChances.h"
#include "core/chances/MiscChances.h"
#include "core/chances/TurnChances.h"

#include <benchmark/benchmark.h>

using namespace talvex;

namespace {

void Ground(benchmark::State& state)
{
    // A surprise-heavy attack in close terrain, every column shift possible.
    GroundChanceInputs in;
    in.ratio = GroundOddsRatio(9.0f, 4.0f);
    in.ratings = {5, 2, 1};
    in.terrain = Terrain::Close;
    in.overrun = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(GroundChances(in));
}

void Barrage(benchmark::State& state)
{
    BarrageChanceInputs in;
    in.points = 12;
    for (auto _ : state)
        benchmark::DoNotOptimize(BarrageChances(in));
}

void AirToAir(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AtAChances(3, 2));
}

// Four planes with 3 aborts and a hit possible: the most re-rolled dice.
void FlakFourPlanes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FlakChances(state.range(0), 4));
}

void Misc(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MiscChances({true, true, AirDropType::ParadropEnemyClosed, true, false}));
}

void Turn(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TurnChances());
}

void Stats(benchmark::State& state)
{
    const FaceCounts counts{120, 98, 105, 101, 87, 113};
    for (auto _ : state)
        benchmark::DoNotOptimize(StatsChances(counts));
}

} // namespace

#define TALVEX_CHANCES_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true)

TALVEX_CHANCES_BENCHMARK(Ground);
TALVEX_CHANCES_BENCHMARK(Barrage);
TALVEX_CHANCES_BENCHMARK(AirToAir);
TALVEX_CHANCES_BENCHMARK(FlakFourPlanes)->Arg(3)->Arg(12);
TALVEX_CHANCES_BENCHMARK(Misc);
TALVEX_CHANCES_BENCHMARK(Turn);
TALVEX_CHANCES_BENCHMARK(Stats);

BENCHMARK_MAIN();
