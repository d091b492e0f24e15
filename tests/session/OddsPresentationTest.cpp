/*
 * Checks the texts and figures drawn from the odds: the bars of a chart, the line that says what
 * change of a total would give a wanted chance, and the rows of figures for each unit. The chart
 * tests build shares by hand and look at how values gather into ranges, what the labels say and
 * whether the bars still add up. The other tests fill a setup or a pair of armies and compare the
 * finished texts.
 */
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

#include "session/OddsPresentation.h"
#include "session/UnitRows.h"

namespace haldrim::test {
namespace {

double sumOf(const std::vector<ChartBar>& bars) {
    return std::accumulate(bars.begin(), bars.end(), 0.0,
                           [](double sum, const ChartBar& bar) { return sum + bar.percent; });
}

TEST(ChartBarsTest, FewValuesKeepABarEach) {
    const std::vector<ChartBar> bars =
        chartBars({{10.0, 0.25}, {71.5, 0.25}, {82.5f, 0.25}, {12.35f, 0.25}}, {",", "."}, " %");
    ASSERT_EQ(bars.size(), 4U);
    EXPECT_EQ(bars[0].label, "10 %");
    EXPECT_EQ(bars[1].label, "71,5 %");
    EXPECT_EQ(bars[2].label, "82,5 %") << "a float's share prints as the value it stands for";
    EXPECT_EQ(bars[3].label, "12,35 %");
    EXPECT_DOUBLE_EQ(bars[1].percent, 25.0);
}

// A run of values from first, step apart, sharing 100 % evenly.
std::vector<OddsShare> evenShares(double first, double step, int count) {
    std::vector<OddsShare> shares;
    for (int i = 0; i < count; ++i) {
        // Multiplied rather than added up, so that rounding doesn't grow along a run of 1000
        // values.
        shares.push_back({first + step * i, 1.0 / count});
    }
    return shares;
}

// A run of shares with the number of bars it should gather into and the labels of the outer two.
struct RangeCase {
    const char* what;
    std::vector<OddsShare> shares;
    std::size_t bars;
    const char* first;
    const char* last;
};

// The labels name the first and the last value a range can hold.
const RangeCase kRangeCases[] = {
    {"whole numbers 0 to 99 in tens", evenShares(0.0, 1.0, 100), 10, "0–9 %", "90–99 %"},
    {"tenths 0.1 to 79.7 in fives", evenShares(0.1, 0.4, 200), 16, "0–4,9 %", "75–79,9 %"},
    {"hundredths 0.05 to 99.95 in tens", evenShares(0.05, 0.1, 1000), 10, "0–9,99 %", "90–99,99 %"},
    {"quarters 12 to 21.75 in ones", evenShares(12.0, 0.25, 40), 10, "12–12,99 %", "21–21,99 %"},
};

TEST(ChartBarsTest, ManyValuesGatherIntoRangesThatSayWhatTheyHold) {
    for (const RangeCase& c : kRangeCases) {
        const std::vector<ChartBar> bars = chartBars(c.shares, {",", "."}, " %");
        ASSERT_EQ(bars.size(), c.bars) << c.what;
        EXPECT_EQ(bars.front().label, c.first) << c.what;
        EXPECT_EQ(bars.back().label, c.last) << c.what;
        EXPECT_NEAR(sumOf(bars), 100.0, 1e-9) << c.what;
    }
}

TEST(ChartBarsTest, ARangeHoldsTheValuesFromItsStartUpToTheNext) {
    const std::vector<ChartBar> bars = chartBars(evenShares(0.1, 0.4, 200), {});
    ASSERT_EQ(bars.size(), 16U);
    EXPECT_EQ(bars.front().label, "0–4.9") << "no unit given";
    // Each of the 200 values holds 0.5 %, so 13 of them make 6.5. The next value, 5.3, belongs to
    // the second bar.
    EXPECT_NEAR(bars.front().percent, 6.5, 1e-9) << "0.1 to 4.9: 13 values";
}

TEST(ChartBarsTest, EmptyRangesStillShowAsBars) {
    // Half the chance lies at 0 and half between 60 and 63.9, so the ranges from 10 to 59.9 hold
    // nothing. They must stay, or the two ends would look like neighbours.
    std::vector<OddsShare> shares{{0.0, 0.5}};
    for (int i = 0; i < 40; ++i) {
        shares.push_back({60.0 + 0.1 * i, 0.5 / 40.0});
    }
    const std::vector<ChartBar> bars = chartBars(shares, {}, " %", 10);
    ASSERT_EQ(bars.size(), 7U) << "0 to 64 in ranges of 10";
    EXPECT_EQ(bars[3].label, "30–39.9 %");
    EXPECT_EQ(bars[3].percent, 0.0);
}

// Both totals as text, the side whose total is shifted, and the whole line expected for it.
struct WhatIfCase {
    const char* totalA;
    const char* totalB;
    int side;
    const char* line;
};

// With equal totals, two d20 give a side 47.5 % wins, as ties don't count. A lead of 1 turns the
// ties into wins, 52.5 %; a lead of 6 gives 73.75 % and 7 gives 77.25 %, so 75 % needs +7. Other
// totals move the answer by their gap: from 40 against -40, Side B has 80 to make up first, and 80
// + 1 = 81.
constexpr WhatIfCase kWhatIfCases[] = {
    {"0", "0", 0, "Side A's total needs +1 for 50 % wins · +7 for 75 % · +12 for 90 % · +18 for 99 %"},
    {"40", "-40", 1, "Side B's total needs +81 for 50 % wins · +87 for 75 % · +92 for 90 % · +98 for 99 %"},
    // The search reaches every total: at 100 against 0, Side B needs +101,
    // and Side A could lose 99 of its 100.
    {"100", "0", 1,
     "Side B's total needs +101 for 50 % wins · +107 for 75 % · +112 for 90 % · +118 for 99 %"},
    {"100", "0", 0, "Side A's total needs -99 for 50 % wins · -93 for 75 % · -88 for 90 % · -82 for 99 %"},
    {"60", "-60", 0,
     "Side A's total needs -119 for 50 % wins · -113 for 75 % · -108 for 90 % · -102 for 99 %"},
    // At the top of the range every battle ties, however B's total grows.
    {"99999", "99999", 1,
     "Side B's total needs none up to a total of 32000 for 50 % wins · "
     "none up to a total of 32000 for 75 % · none up to a total of 32000 for 90 % · "
     "none up to a total of 32000 for 99 %"},
};

TEST(WhatIfLineTest, SaysTheShiftForEachChance) {
    for (const WhatIfCase& c : kWhatIfCases) {
        BattleSetup setup;
        setup.totalA = c.totalA;
        setup.totalB = c.totalB;
        EXPECT_EQ(whatIfLine(setup, c.side, {}), c.line);
    }
}

// A row is in use if it has a name or soldiers: Side A's fourth has soldiers but no name, Side B's
// eighth a name but no soldiers. Unnamed rows are numbered from 1, so index 3 reads "Unit row 4".
TEST(UnitFigureRowsTest, RowsInUseOfBothSidesWithTheirNamesAndFigures) {
    Armies armies;
    armies.SideArmy[0].UnitType[0] = "Knights";
    armies.SideArmy[0].UnitNum[0] = 60;
    armies.SideArmy[0].UnitNum[3] = 5;
    armies.SideArmy[1].UnitType[7] = "Wolf riders";
    std::array<std::array<double, kUnitRows>, 2> figures{};
    // Figures are found by side and by the row's place in the army, not by its place in the list
    // that comes out.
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
