/*
 * Checks the report documents made from the odds and campaign windows. Each test fills in the
 * figures a window would show, builds a chart table or a whole report from them, and then reads
 * the blocks back by position. A block holds either a line of text or a table, so the order of
 * blocks is part of what is tested. Where a number passes through a locale, the expected text is
 * spelled out or made with the same formatter.
 */
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "session/CampaignReportText.h"
#include "session/CampaignSummary.h"
#include "session/LiveOdds.h"
#include "session/OddsPresentation.h"
#include "session/OddsReportText.h"
#include "session/ReportTables.h"

namespace haldrim::test {
namespace {

// Decimal separator first, then thousands: 62.5 must come out as "62,5", which sets it apart from
// the default locale's point.
const NumberLocale kCommaLocale{",", "."};

// A block number past the end, or a block that is a line instead of a table, throws and so fails
// the test at once. The reference points into the report, which must outlive it.
const ReportTable& tableAt(const ReportDocument& report, std::size_t block) {
    return std::get<ReportTable>(report.blocks.at(block));
}

const std::string& lineAt(const ReportDocument& report, std::size_t block) {
    return std::get<std::string>(report.blocks.at(block));
}

// A lone series is headed "Chance %", since its name would tell the reader nothing more; with two,
// each column takes its series' name and a percent sign.
TEST(ChartTableTest, OneSeriesHoldsChancesAndSeveralAreNamedInTheLocalesDecimals) {
    const ChartData lengths{
        "Campaigns that ended after battle k", "battle k", {{"Ended", {{"1", 62.5}, {"2", 37.5}}}}};
    const ReportTable one = chartTable(lengths, kCommaLocale);
    EXPECT_EQ(one.title, "Campaigns that ended after battle k");
    ASSERT_EQ(one.columns.size(), 2U);
    EXPECT_EQ(one.columns[0].heading, "battle k");
    EXPECT_EQ(one.columns[1].heading, "Chance %");
    EXPECT_EQ(one.rows, (std::vector<std::vector<std::string>>{{"1", "62,5"}, {"2", "37,5"}}));

    // Side B has no point for battle 2, so its cell in that row must be empty and not "0.0". The
    // values also test rounding to one decimal: 90.04 gives "90.0", and 12.25, which lies exactly
    // halfway, gives "12.3".
    const ChartData standing{"Still standing after battle k",
                             "battle k",
                             {{"Side A", {{"1", 90.04}, {"2", 80.0}}}, {"Side B", {{"1", 12.25}}}}};
    const ReportTable two = chartTable(standing, {});
    ASSERT_EQ(two.columns.size(), 3U);
    EXPECT_EQ(two.columns[1].heading, "Side A %");
    EXPECT_EQ(two.columns[2].heading, "Side B %");
    EXPECT_EQ(two.rows, (std::vector<std::vector<std::string>>{{"1", "90.0", "12.3"}, {"2", "80.0", ""}}));
    for (const ReportColumn& column : two.columns) {
        EXPECT_EQ(column.kind, CellKind::Figure) << column.heading;
    }

    // With no series there is nothing to list, and the table must come back without rows.
    EXPECT_TRUE(chartTable({"Nothing yet", "battle k", {}}, {}).rows.empty());
}

TEST(OddsReportTest, SaysWhatTheOddsWindowShowsInItsOrder) {
    ShownOdds shown;
    shown.setup.totalA = "+3";
    shown.setup.totalB = "0";
    shown.setup.unitsA[0] = 120;
    shown.setup.unitsB[2] = 80;
    // The odds are worked out from the setup, so the totals and units above have to be set first.
    shown.odds = exactOdds(shown.setup);
    shown.armies.SideArmy[0].ArmyName = "Iron_Legion";
    shown.armies.SideArmy[0].UnitType[0] = "*Knights*";
    shown.armies.SideArmy[0].UnitNum[0] = 120;
    shown.armies.SideArmy[1].UnitNum[2] = 80;
    const ChartData margins{"Margin of the battle rolls",
                            "margin (0: a tie)",
                            {{"Margin", chartBars(shown.odds.margins, kCommaLocale, {}, kMostMarginBars)}}};

    const ReportDocument report = oddsReport("Odds of the Next Battle", shown, {margins}, kCommaLocale);
    EXPECT_EQ(report.title, "Odds of the Next Battle");
    ASSERT_EQ(report.blocks.size(), 5U);
    EXPECT_EQ(lineAt(report, 0), liveOddsText(shown.odds, kCommaLocale));
    EXPECT_EQ(tableAt(report, 1).title, "Margin of the battle rolls");
    EXPECT_EQ(tableAt(report, 1).rows.size(), shown.odds.margins.size());

    const ReportTable& losses = tableAt(report, 2);
    EXPECT_EQ(losses.title, "Expected losses");
    ASSERT_EQ(losses.rows.size(), 2U);
    EXPECT_EQ(losses.rows[0][0], "Side A (Iron_Legion)");
    EXPECT_EQ(losses.rows[0][1], "*Knights*");
    EXPECT_EQ(losses.rows[0][2], "120");
    // Both sides of this comparison use the same formatter, so it would hold even if that ignored
    // the locale. The search for a comma below settles that.
    EXPECT_EQ(losses.rows[0][3], formatOneDecimal(shown.odds.expectedLossesA[0], kCommaLocale));
    EXPECT_NE(losses.rows[0][3].find(','), std::string::npos) << "the locale's decimals";
    // Side B's soldiers stand at index 2 with no unit type, so the row is named by its number
    // counted from one.
    EXPECT_EQ(losses.rows[1][1], "Unit row 3");
    EXPECT_EQ(losses.columns[0].kind, CellKind::Text);
    EXPECT_EQ(losses.columns[3].kind, CellKind::Figure);

    EXPECT_EQ(lineAt(report, 3), whatIfLine(shown.setup, 0, kCommaLocale));
    EXPECT_EQ(lineAt(report, 4), whatIfLine(shown.setup, 1, kCommaLocale));
}

TEST(CampaignReportTest, SaysTheLinesChartsAndSurvivorsOfTheRun) {
    FoughtCampaigns fought;
    // The run was stopped early, so averages divide by the 4 campaigns fought and not by the 10
    // asked for: 150 surviving Archers over 4 campaigns make the 37.5 expected in the last check.
    fought.tally.campaigns = 4;
    fought.tally.asked = 10;
    fought.tally.maxBattles = 2;
    fought.tally.sides[0].lastStanding = 3.0;
    fought.tally.sides[1].lastStanding = 1.0;
    fought.tally.sides[0].survivors[1] = 150.0;
    fought.tally.endedAfter = {1.0, 3.0};
    fought.start.SideArmy[0].UnitType[1] = "Archers";
    fought.start.SideArmy[0].UnitNum[1] = 50;
    const ChartData lengths{"Campaigns that ended after battle k", "battle k", {{"Ended", {{"1", 25.0}}}}};

    const ReportDocument report = campaignReport("Campaign Forecast", fought, {lengths}, kCommaLocale);
    const std::vector<std::string> lines = campaignReportLines(fought.tally, fought.start, kCommaLocale);
    // The rules, four outcome lines, and why each side left and what it kept.
    ASSERT_EQ(lines.size(), 9U);
    EXPECT_TRUE(lines[0].ends_with(" Stopped after 4 of 10 campaigns.")) << lines[0];
    // Nine lines, then one table for the single chart and one for the survivors: 11 blocks.
    ASSERT_EQ(report.blocks.size(), lines.size() + 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lineAt(report, i), lines[i]);
    }
    EXPECT_EQ(tableAt(report, lines.size()).rows, (std::vector<std::vector<std::string>>{{"1", "25,0"}}));
    const ReportTable& survivors = tableAt(report, lines.size() + 1);
    EXPECT_EQ(survivors.title, "Average survivors");
    EXPECT_EQ(survivors.columns[2].heading, "Soldiers at the start");
    // Only the unit row that had soldiers at the start is listed; Side B had none and gets no row.
    EXPECT_EQ(survivors.rows, (std::vector<std::vector<std::string>>{{"Side A", "Archers", "50", "37,5"}}));
}

}  // namespace
}  // namespace haldrim::test
