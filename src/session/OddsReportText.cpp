/*
 * Gathers the odds on show into one report, appending its blocks in reading order from texts and
 * tables built elsewhere.
 */
#include "session/OddsReportText.h"

#include "session/LiveOdds.h"
#include "session/OddsPresentation.h"
#include "session/ReportTables.h"

namespace haldrim {

std::vector<UnitFigureRow> expectedLossRows(const ExactOdds& odds, const Armies& armies) {
    // The losses are passed in side order, Side A's first, to match the armies.
    return unitFigureRows(armies, {odds.expectedLossesA, odds.expectedLossesB});
}

ReportDocument oddsReport(const std::string& title, const ShownOdds& shown,
                          const std::vector<ChartData>& charts, const NumberLocale& locale) {
    ReportDocument report{title, {liveOddsText(shown.odds, locale)}};
    for (const ChartData& chart : charts) {
        report.blocks.emplace_back(chartTable(chart, locale));
    }
    // The setup, odds and armies in shown must describe the same battle, since the blocks draw on
    // all three and nothing here compares them.
    report.blocks.emplace_back(unitFigureTable(kOddsSoldiersHeading, kExpectedLossesHeading,
                                               expectedLossRows(shown.odds, shown.armies), shown.armies,
                                               locale));
    for (int side = 0; side < 2; ++side) {
        report.blocks.emplace_back(whatIfLine(shown.setup, side, locale));
    }
    return report;
}

}  // namespace haldrim
