/*
 * Builds the report as a title and a run of blocks: the text lines first, then one table per
 * chart, and last the table of average survivors. Blocks stand in the order they are appended
 * here.
 */
#include "session/CampaignReportText.h"

#include "session/CampaignSummary.h"
#include "session/ReportTables.h"

namespace haldrim {

ReportDocument campaignReport(const std::string& title, const FoughtCampaigns& fought,
                              const std::vector<ChartData>& charts, const NumberLocale& locale) {
    ReportDocument report{title, {}};
    for (std::string& line : campaignReportLines(fought.tally, fought.start, locale)) {
        // The loop works on a temporary vector, so each line can be moved out.
        report.blocks.emplace_back(std::move(line));
    }
    for (const ChartData& chart : charts) {
        report.blocks.emplace_back(chartTable(chart, locale));
    }
    report.blocks.emplace_back(unitFigureTable(kStartSoldiersHeading, kAverageSurvivorsHeading,
                                               survivorRows(fought.tally, fought.start), fought.start,
                                               locale));
    return report;
}

}  // namespace haldrim
