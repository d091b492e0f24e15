/*
 * Checks how the spread of losses is presented: the sentence for a typed threshold, the cumulative
 * bars of the casualty chart and the rows of the spread table. Two battles feed the tests. One has
 * a single possible outcome, so its texts can be written out in full; the other has many, and
 * there the presentation is compared with the LossSpread worked out from the same odds. Each test
 * turns a setup into odds first and then hands both on as a matching pair.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "session/LossSpreadPresentation.h"

#include "battle/LossSpread.h"

namespace haldrim::test {
namespace {

// Totals 40 and -40: Side A always wins, and Side B always loses all of its
// 150 and 33 soldiers.
BattleSetup certainDefeatOfSideB() {
    // Two d20 differ by at most 19, which can't close a gap of 80.
    BattleSetup setup;
    setup.totalA = "40";
    setup.totalB = "-40";
    setup.unitsA = {200, 75};
    setup.unitsB = {150, 33};
    return setup;
}

// Side A leads by 3, little enough for either side to win, so losses take many values. Its units
// include an empty row between used ones and a row of a single soldier.
BattleSetup evenBattle() {
    BattleSetup setup;
    setup.totalA = "3";
    setup.totalB = "0";
    setup.unitsA = {200, 75, 5, 0, 1};
    setup.unitsB = {150, 33, 25};
    return setup;
}

// The line comes in two halves that leave out the typed text; it goes between them as the user
// typed it, even when it can't be read.
std::string joined(const ThresholdLine& line, const std::string& typed) {
    return line.lead + " " + typed + " " + line.tail;
}

TEST(ThresholdLineTest, SaysTheChanceOfLosingMoreThanTheTypedNumber) {
    const BattleSetup setup = certainDefeatOfSideB();
    const ExactOdds odds = exactOdds(setup);
    const auto line = [&](int side, ThresholdUnit unit, const std::string& typed) {
        return joined(thresholdLine(odds, setup, side, unit, typed, {}), typed);
    };
    EXPECT_EQ(line(1, ThresholdUnit::Percent, "33"),
              "Chance that Side B loses more than 33 % of its soldiers: 100.0 %");
    // The last threshold below 100 that can be typed, as thresholds go in hundredths. A loss of
    // 100 % is still more than this, but not more than 100.
    EXPECT_EQ(line(1, ThresholdUnit::Percent, "99.99"),
              "Chance that Side B loses more than 99.99 % of its soldiers: 100.0 %");
    EXPECT_EQ(line(1, ThresholdUnit::Percent, "100"),
              "Chance that Side B loses more than 100 % of its soldiers: 0.0 %");
    // Side B has 150 + 33 = 183 soldiers and loses them all: that is certainly more than 182 and
    // never more than 183.
    EXPECT_EQ(line(1, ThresholdUnit::Soldiers, "182"),
              "Chance that Side B loses more than 182 soldiers: 100.0 %");
    EXPECT_EQ(line(1, ThresholdUnit::Soldiers, "183"),
              "Chance that Side B loses more than 183 soldiers: 0.0 %");
    // Text that can't be read keeps the first half of the sentence, and the request for a proper
    // number takes the place of the chance.
    EXPECT_EQ(line(0, ThresholdUnit::Percent, "abc"),
              "Chance that Side A loses more than abc % of its soldiers: type a percentage from 0 to 1000 "
              "with at most "
              "two decimals, such as 33 or 12.5");
    EXPECT_EQ(line(0, ThresholdUnit::Soldiers, "1e999"),
              "Chance that Side A loses more than 1e999 soldiers: type a whole number of soldiers from 0 to "
              "16000000000");
}

// Strictly more: at a threshold that a loss can equal, those equal to it
// are left out, so the chance is that of at least the next hundredth.
TEST(ThresholdLineTest, MoreThanLeavesOutLossesEqualToTheThreshold) {
    const BattleSetup setup = evenBattle();
    const ExactOdds odds = exactOdds(setup);
    const LossSpread casualties = casualtySpread(odds, 1);
    for (const LossCount& loss : casualties.counts()) {
        // A step is a hundredth of a percent here and one soldier in the loop below, so steps + 1
        // is the next loss that counts as more. The chances must be equal to the last bit, not
        // just close.
        EXPECT_EQ(moreThanChance(odds, setup, 1, ThresholdUnit::Percent, loss.steps),
                  casualties.atLeast(loss.steps + 1));
    }
    const LossSpread soldiers = sideLossSpread(odds, 0, setup.unitsA);
    for (const LossCount& loss : soldiers.counts()) {
        const double moreThan = moreThanChance(odds, setup, 0, ThresholdUnit::Soldiers, loss.steps);
        EXPECT_EQ(moreThan, soldiers.atLeast(loss.steps + 1));
        // The same chance reached from the other end of the spread. It is added up from different
        // terms, so rounding may part the two by a hair.
        EXPECT_NEAR(moreThan, 1.0 - soldiers.atMost(loss.steps), 1e-15);
    }
}

TEST(CasualtyChartBarsTest, CountAtLeastTheFirstOrAtMostTheLastValueOfEachBar) {
    const ExactOdds odds = exactOdds(evenBattle());
    for (int side = 0; side < 2; ++side) {
        const auto& shares = side == 0 ? odds.casualtiesA : odds.casualtiesB;
        const std::vector<ChartBar> exactly = casualtyChartBars(odds, side, ChartCount::Exactly, {",", "."});
        // Exactly must give the same bars as the plain chart; the two cumulative counts are then
        // measured against it.
        const std::vector<ChartBar> plain = chartBars(shares, {",", "."}, " %");
        ASSERT_EQ(exactly.size(), plain.size());
        const std::vector<ChartBar> atLeast = casualtyChartBars(odds, side, ChartCount::AtLeast, {",", "."});
        const std::vector<ChartBar> atMost = casualtyChartBars(odds, side, ChartCount::AtMost, {",", "."});
        ASSERT_EQ(atLeast.size(), exactly.size());
        ASSERT_EQ(atMost.size(), exactly.size());
        // Compared exactly: the bar that takes in the whole spread must not show 99.99 or a little
        // over 100 from summing.
        EXPECT_EQ(atLeast.front().percent, 100.0);
        EXPECT_EQ(atMost.back().percent, 100.0);
        for (std::size_t i = 0; i < exactly.size(); ++i) {
            EXPECT_EQ(exactly[i].label, plain[i].label);
            EXPECT_EQ(exactly[i].percent, plain[i].percent);
            // What a bar holds is the part of at least its first that is not at least the next's.
            const double next = i + 1 < atLeast.size() ? atLeast[i + 1].percent : 0.0;
            // With bars of 20, 50 and 30 %, at least reads 100, 80, 30 and at most reads 20, 70,
            // 100. The first bar then holds 100 - 80 = 20, and its at most of 20 with the next
            // bar's at least of 80 makes 100.
            EXPECT_NEAR(atLeast[i].percent - next, exactly[i].percent, 1e-9) << i;
            EXPECT_NEAR(atMost[i].percent + next, 100.0, 1e-9) << i;
        }
        // At least names the first value of a range, a whole number here, and at most names the
        // last one, which ends in nines. The second bar is looked at, so the chart needs two or
        // more.
        EXPECT_TRUE(std::regex_match(atLeast[1].label, std::regex("≥ \\d+ %"))) << atLeast[1].label;
        EXPECT_TRUE(std::regex_match(atMost[1].label, std::regex("≤ \\d+,9+ %"))) << atMost[1].label;
    }
}

// With 100 % as the one possible loss there is no range to name, so both labels carry the value
// itself.
TEST(CasualtyChartBarsTest, ABarOfOneValueNamesIt) {
    const ExactOdds odds = exactOdds(certainDefeatOfSideB());
    const std::vector<ChartBar> atLeast = casualtyChartBars(odds, 1, ChartCount::AtLeast, {});
    ASSERT_EQ(atLeast.size(), 1U);
    EXPECT_EQ(atLeast[0].label, "≥ 100 %");
    EXPECT_EQ(atLeast[0].percent, 100.0);
    EXPECT_EQ(casualtyChartBars(odds, 1, ChartCount::AtMost, {})[0].label, "≤ 100 %");
}

TEST(SpreadRowsTest, EachSideItsCasualtiesAllItsSoldiersAndEachUnit) {
    const BattleSetup setup = certainDefeatOfSideB();
    // The same head counts as in the setup: the names come from the armies and the losses from the
    // odds. The second units stay unnamed on purpose, so that they show as "Unit row 2".
    Armies armies;
    armies.SideArmy[0].UnitType[0] = "Knights";
    armies.SideArmy[0].UnitNum[0] = 200;
    armies.SideArmy[0].UnitNum[1] = 75;
    armies.SideArmy[1].UnitType[0] = "Spearmen";
    armies.SideArmy[1].UnitNum[0] = 150;
    armies.SideArmy[1].UnitNum[1] = 33;
    const std::vector<SpreadRow> rows = spreadRows(exactOdds(setup), armies, {});
    // Two sides, each with a row for its casualties, one for its soldiers together and one for
    // each of its two units.
    ASSERT_EQ(rows.size(), 8U);
    const std::vector<std::string> whats = {"Casualties", "All units", "Knights",  "Unit row 2",
                                            "Casualties", "All units", "Spearmen", "Unit row 2"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].side, i < 4 ? 0 : 1) << i;
        EXPECT_EQ(rows[i].what, whats[i]) << i;
    }
    using Figures = decltype(SpreadRow::figures);
    // With one possible loss, the first three figures agree and the fourth is zero. All units lose
    // 150 + 33 = 183.
    EXPECT_EQ(rows[4].figures, (Figures{"100 %", "100 %", "100 %", "0.0 %"}));
    EXPECT_EQ(rows[5].figures, (Figures{"183", "183", "183", "0.0"}));
    EXPECT_EQ(rows[7].figures, (Figures{"33", "33", "33", "0.0"}));
}

// A percentile of the casualties is written with the hundredths it needs,
// in the user's separator.
TEST(SpreadRowsTest, PercentagesShowTheirHundredths) {
    const BattleSetup setup = evenBattle();
    const ExactOdds odds = exactOdds(setup);
    const std::vector<SpreadRow> rows = spreadRows(odds, {}, {",", "."});
    const LossSpread casualties = casualtySpread(odds, 0);
    for (std::size_t i = 0; i < kSpreadPercentiles.size(); ++i) {
        const std::string& text = rows[0].figures[i];
        // Up to two decimals and no trailing zero: "12,5 %" fits, "12,50 %" and "12,0 %" don't.
        ASSERT_TRUE(std::regex_match(text, std::regex("\\d+(,\\d?[1-9])? %"))) << text;
        // Cuts off the space and the percent sign. The comma becomes a point because from_chars
        // reads nothing else as a decimal mark.
        std::string digits = text.substr(0, text.size() - 2);
        std::replace(digits.begin(), digits.end(), ',', '.');
        double shown = 0.0;
        std::from_chars(digits.data(), digits.data() + digits.size(), shown);
        // The tolerance is far below a hundredth, so a figure rounded to fewer decimals than it
        // needs would fail.
        EXPECT_NEAR(shown, casualties.value(casualties.percentile(kSpreadPercentiles[i])), 1e-4) << text;
    }
}

}  // namespace
}  // namespace haldrim::test
