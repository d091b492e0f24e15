/*
 * Pins down how odds are turned into chart bars, a sentence and table rows. The bar tests feed
 * pairs of value and share to chartBars and compare labels, ranges and percents. whatIfLine runs
 * over a table of totals with the whole expected sentence, and unitFigureRows gets armies with
 * just a few fields filled in. The tests share no state, as each builds its own input.
 */
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

#include "ui/OddsPresentation.h"
#include "ui/UnitRows.h"

namespace haldrim::test {
namespace {

double sumOf(const std::vector<ChartBar>& bars) {
    return std::accumulate(bars.begin(), bars.end(), 0.0,
                           [](double sum, const ChartBar& bar) { return sum + bar.percent; });
}

TEST(ChartBarsTest, FewValuesKeepABarEach) {
    const std::vector<ChartBar> bars = chartBars({{10.0, 0.25}, {71.5, 0.5}, {82.5f, 0.25}}, {",", "."});
    ASSERT_EQ(bars.size(), 3U);
    EXPECT_EQ(bars[0].label, "10");
    EXPECT_EQ(bars[1].label, "71,5");
    EXPECT_EQ(bars[2].label, "82,5") << "a float's share prints as the value it stands for";
    EXPECT_DOUBLE_EQ(bars[1].percent, 50.0);
    EXPECT_TRUE(bars[1].range.empty());
}

// A share of 1/200 is 0.5 %. The first range takes 0.1, 0.5 and so on up to 4.9, which is i from 0
// to 12, so 13 values make 6.5 %.
TEST(ChartBarsTest, ManyValuesGatherIntoRoundRangesWithoutLosingAny) {
    std::vector<OddsShare> shares;
    for (int i = 0; i < 200; ++i) {
        shares.push_back({0.4 * i + 0.1, 1.0 / 200.0});  // 0.1 to 79.7
    }
    const std::vector<ChartBar> bars = chartBars(shares, {});
    ASSERT_EQ(bars.size(), 16U) << "80 points wide in ranges of 5";
    EXPECT_EQ(bars.front().label, "0");
    EXPECT_EQ(bars.front().range, "0-5");
    EXPECT_EQ(bars.back().range, "75-80");
    EXPECT_NEAR(bars.front().percent, 6.5, 1e-9) << "0.1 to 4.9: 13 values";
    EXPECT_NEAR(sumOf(bars), 100.0, 1e-9);
}

// Nothing lies between the value at 0 and the cluster from 60.0 to 63.9, yet the ranges between
// them keep their places with 0 %, so index 3 is still the bar for 30.
TEST(ChartBarsTest, EmptyRangesStillShowAsBars) {
    std::vector<OddsShare> shares{{0.0, 0.5}};
    for (int i = 0; i < 40; ++i) {
        shares.push_back({60.0 + 0.1 * i, 0.5 / 40.0});
    }
    const std::vector<ChartBar> bars = chartBars(shares, {}, 10);
    ASSERT_EQ(bars.size(), 7U) << "0 to 64 in ranges of 10";
    EXPECT_EQ(bars[3].label, "30");
    EXPECT_EQ(bars[3].range, "30-40");
    EXPECT_EQ(bars[3].percent, 0.0);
}

struct WhatIfCase {
    const char* totalA;
    const char* totalB;
    int side;
    const char* line;
};

// The second row's shifts are the first row's plus the 80 points that B is behind: 1 + 80 = 81, up
// to 18 + 80 = 98. In the third row A leads by 120, so even 99 % would take 18 - 120 = -102, past
// the limit of -100, and the line says "-100 or less" throughout.
constexpr WhatIfCase kWhatIfCases[] = {
    {"0", "0", 0, "Side A's total needs +1 for 50 % wins · +7 for 75 % · +12 for 90 % · +18 for 99 %"},
    {"40", "-40", 1, "Side B's total needs +81 for 50 % wins · +87 for 75 % · +92 for 90 % · +98 for 99 %"},
    {"60", "-60", 0,
     "Side A's total needs -100 or less for 50 % wins · -100 or less for 75 % · -100 or less for 90 % · -100 "
     "or "
     "less for 99 %"},
    {"99999", "99999", 1,
     "Side B's total needs none within ±100 for 50 % wins · none within ±100 for 75 % · none within ±100 for "
     "90 % "
     "· none within ±100 for 99 %"},
};

TEST(WhatIfLineTest, SaysTheShiftForEachChance) {
    for (const WhatIfCase& c : kWhatIfCases) {
        BattleSetup setup;
        setup.totalA = c.totalA;
        setup.totalB = c.totalB;
        EXPECT_EQ(whatIfLine(setup, c.side, {}), c.line);
    }
}

// A name or a count alone puts a row in use. Row 3 has just a count and is called by its place
// counted from one, "Unit row 4"; row 7 of the other side has just a name.
TEST(UnitFigureRowsTest, RowsInUseOfBothSidesWithTheirNamesAndFigures) {
    Armies armies;
    armies.SideArmy[0].UnitType[0] = "Knights";
    armies.SideArmy[0].UnitNum[0] = 60;
    armies.SideArmy[0].UnitNum[3] = 5;
    armies.SideArmy[1].UnitType[7] = "Wolf riders";
    std::array<std::array<double, kUnitRows>, 2> figures{};
    figures[0][3] = 1.5;
    figures[1][7] = 2.5;
    const std::vector<UnitFigureRow> rows = unitFigureRows(armies, figures);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].unit, "Knights");
    EXPECT_EQ(rows[0].soldiers, 60);
    EXPECT_EQ(rows[1].unit, "Unit row 4");
    EXPECT_EQ(rows[1].figure, 1.5);
    EXPECT_EQ(rows[2].side, 1);
    EXPECT_EQ(rows[2].unit, "Wolf riders");
    EXPECT_EQ(rows[2].figure, 2.5);
}

}  // namespace
}  // namespace haldrim::test
