#include <array>
#include <benchmark/benchmark.h>
#include <string>

#include "StartedProgram.h"
#include "session/LiveOdds.h"
#include "session/LossSpreadPresentation.h"
#include "session/OddsPresentation.h"
#include "session/SoldierWhatIfLine.h"

namespace haldrim {
namespace {

// One keystroke in a unit count and the status bar's odds brought up to date,
// as the window does once the event is over.
void BM_KeystrokeWithLiveOdds(benchmark::State& state) {
    StartedProgram started;
    LiveOdds live(started.form());
    const std::array<std::string, 2> texts{"250", "2500"};
    std::size_t next = 0;
    for (auto _ : state) {
        started.form().txtUnitNum[0].setText(texts[next]);
        next ^= 1U;
        benchmark::DoNotOptimize(live.refresh());
        benchmark::DoNotOptimize(liveOddsText(live.odds(), started.form().locale));
    }
}
BENCHMARK(BM_KeystrokeWithLiveOdds)->Unit(benchmark::kMicrosecond);

// What every redraw of the window costs when nothing the battle reads changed.
void BM_LiveOddsUnchanged(benchmark::State& state) {
    StartedProgram started;
    LiveOdds live(started.form());
    live.refresh();
    for (auto _ : state) {
        benchmark::DoNotOptimize(live.refresh());
    }
}
BENCHMARK(BM_LiveOddsUnchanged);

// Both what-if lines of the Odds window, redone whenever the odds change.
void BM_WhatIfLines(benchmark::State& state) {
    StartedProgram started;
    const BattleSetup setup = battleSetupOf(started.form());
    for (auto _ : state) {
        benchmark::DoNotOptimize(whatIfLine(setup, 0, started.form().locale));
        benchmark::DoNotOptimize(whatIfLine(setup, 1, started.form().locale));
    }
}
BENCHMARK(BM_WhatIfLines)->Unit(benchmark::kMillisecond);

// Both what-if lines in soldiers, redone with the others.
void BM_SoldierWhatIfLines(benchmark::State& state) {
    StartedProgram started;
    const BattleSetup setup = battleSetupOf(started.form());
    for (auto _ : state) {
        benchmark::DoNotOptimize(soldierWhatIfLine(setup, 0));
        benchmark::DoNotOptimize(soldierWhatIfLine(setup, 1));
    }
}
BENCHMARK(BM_SoldierWhatIfLines)->Unit(benchmark::kMicrosecond);

// All the spread the Odds window shows when the odds change: both casualty
// charts counting at least, the four lines of typed thresholds and the
// table of percentiles. The status bar computes none of it.
void BM_SpreadOfTheOddsWindow(benchmark::State& state) {
    StartedProgram started;
    const MainForm& form = started.form();
    const BattleSetup setup = battleSetupOf(form);
    const ExactOdds odds = exactOdds(setup);
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            benchmark::DoNotOptimize(casualtyChartBars(odds, side, ChartCount::AtLeast, form.locale));
            for (const ThresholdUnit unit : {ThresholdUnit::Percent, ThresholdUnit::Soldiers}) {
                benchmark::DoNotOptimize(thresholdLine(odds, setup, side, unit, "33", form.locale));
            }
        }
        benchmark::DoNotOptimize(spreadRows(odds, form.armies, form.locale));
    }
}
BENCHMARK(BM_SpreadOfTheOddsWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
