/*
 * Builds report tables from figures already worked out: chart series become columns beside a
 * column of category labels, and unit rows become lines of side, unit, soldiers and figure.
 * Numbers are turned into text here, the one-decimal ones by the caller's locale, so the finished
 * tables hold plain strings.
 */
#include "session/ReportTables.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

// A chart of one series holds chances; several are told apart by name.
constexpr char kChanceHeading[] = "Chance %";
constexpr char kPercentSuffix[] = " %";

}  // namespace

ReportTable chartTable(const ChartData& chart, const NumberLocale& locale) {
    ReportTable table{chart.title, {{chart.categoryTitle, CellKind::Figure}}, {}};
    // One series gets the heading "Chance %"; two series named Axe and Bow get "Axe %" and "Bow
    // %".
    for (const ChartSeries& series : chart.series) {
        table.columns.push_back({chart.series.size() == 1 ? lookUpText(textContext::kReport, kChanceHeading)
                                                          : series.name + kPercentSuffix,
                                 CellKind::Figure});
    }
    // front() below needs at least one series.
    if (chart.series.empty()) {
        return table;
    }
    // The first series sets the rows and their labels. A shorter series after it gets empty cells,
    // so each row has one cell per column; bars beyond the first series' count are not shown.
    const std::vector<ChartBar>& categories = chart.series.front().bars;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        std::vector<std::string> row{categories[i].label};
        for (const ChartSeries& series : chart.series) {
            row.push_back(i < series.bars.size() ? formatOneDecimal(series.bars[i].percent, locale)
                                                 : std::string());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

ReportTable unitFigureTable(const std::string& soldiersHeading, const std::string& figureHeading,
                            const std::vector<UnitFigureRow>& rows, const Armies& armies,
                            const NumberLocale& locale) {
    const std::string figures = lookUpText(textContext::kReport, figureHeading);
    ReportTable table{figures,
                      {{lookUpText(textContext::kReport, kSideHeading), CellKind::Text},
                       {lookUpText(textContext::kReport, kUnitHeading), CellKind::Text},
                       {lookUpText(textContext::kReport, soldiersHeading), CellKind::Figure},
                       {figures, CellKind::Figure}},
                      {}};
    for (const UnitFigureRow& row : rows) {
        // row.side is used as an index as it stands, so it must name a side that SideArmy holds.
        table.rows.push_back({sideTitle(row.side, armies.SideArmy[row.side]), row.unit,
                              decimalText(row.soldiers), formatOneDecimal(row.figure, locale)});
    }
    return table;
}

}  // namespace haldrim
