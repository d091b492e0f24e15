#include <benchmark/benchmark.h>
#include <vector>

#include "StartedProgram.h"
#include "session/OddsPresentation.h"
#include "session/OddsReportText.h"
#include "session/ReportCsv.h"
#include "session/ReportMarkdown.h"
#include "session/ReportPlainText.h"

namespace haldrim {
namespace {

// The Odds window's charts as it draws them.
std::vector<ChartData> oddsCharts(const ExactOdds& odds, const NumberLocale& locale) {
    return {{"Casualties of Side A",
             "casualties",
             {{"Casualties of Side A", chartBars(odds.casualtiesA, locale, " %")}}},
            {"Casualties of Side B",
             "casualties",
             {{"Casualties of Side B", chartBars(odds.casualtiesB, locale, " %")}}},
            {"Margin of the battle rolls",
             "margin (0: a tie)",
             {{"Margin", chartBars(odds.margins, locale, {}, kMostMarginBars)}}}};
}

ShownOdds shownOdds(StartedProgram& started) {
    const BattleSetup setup = battleSetupOf(started.form());
    return {setup, exactOdds(setup), started.form().armies};
}

// What Copy costs in the Odds window: the report made, with both what-if
// lines, and written as plain text.
void BM_OddsReportCopied(benchmark::State& state) {
    StartedProgram started;
    const ShownOdds shown = shownOdds(started);
    const std::vector<ChartData> charts = oddsCharts(shown.odds, started.form().locale);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainReportText(oddsReport("Odds", shown, charts, started.form().locale)));
    }
}
BENCHMARK(BM_OddsReportCopied)->Unit(benchmark::kMillisecond);

// Writing a report once it is made, in each of its three forms.
void BM_OddsReportWritten(benchmark::State& state) {
    StartedProgram started;
    const ShownOdds shown = shownOdds(started);
    const ReportDocument report =
        oddsReport("Odds", shown, oddsCharts(shown.odds, started.form().locale), started.form().locale);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainReportText(report));
        benchmark::DoNotOptimize(markdownReportText(report));
        benchmark::DoNotOptimize(reportCsv(report));
    }
}
BENCHMARK(BM_OddsReportWritten)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
