/*
 * Checks the 95 percent intervals that intervalsOf works out from the sums in a BattleTally.
 * Shares of wins and ties get Wilson intervals, and average casualties get the mean plus and minus
 * a multiple of its standard error. One test compares with figures worked out by hand, one tries
 * samples with little or no spread and very large counts, and the last simulates many runs and
 * counts how often the intervals hold the exact odds.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "FakePlatform.h"
#include "IntervalCovers.h"
#include "form/MainForm.h"
#include "session/SimulationIntervals.h"

#include "battle/CombatTab.h"
#include "battle/ExactOdds.h"
#include "battle/Simulation.h"
#include "core/Random.h"

namespace haldrim::test {
namespace {

// In a normal distribution 95 percent of the values lie within 1.96 standard deviations of the
// mean.
constexpr double kZ = 1.96;

// Three battles won by Side A, its casualties 5, 9 and 3 %, Side B's 50, 30
// and 30 %: the sample variances are 28 / 3 and 400 / 3.
TEST(SimulationIntervalsTest, HandCheckedThreeBattles) {
    // The last four numbers are sums and sums of squares: 5 + 9 + 3 = 17 and 50 + 30 + 30 = 110,
    // then 25 + 81 + 9 = 115 and 2500 + 900 + 900 = 4300.
    const BattleTally tally{3, 3.0, 0.0, 0.0, 17.0, 110.0, 115.0, 4300.0};
    const SimulationIntervals intervals = intervalsOf(tally);
    // The half width is z times the root of variance over n, here the root of 28 / 9. For Side B
    // it is 1.96 * 20 / 3, about 13.07, around a mean of 36.67.
    const double halfA = kZ * std::sqrt(28.0) / 3.0;
    EXPECT_NEAR(intervals.averageCasualtiesA[0], 17.0 / 3.0 - halfA, 1e-12);
    EXPECT_NEAR(intervals.averageCasualtiesA[1], 17.0 / 3.0 + halfA, 1e-12);
    EXPECT_NEAR(intervals.averageCasualtiesB[0], 23.6, 1e-12);
    EXPECT_NEAR(intervals.averageCasualtiesB[1], 149.2 / 3.0, 1e-12);
    // Wilson at all of n: from n / (n + z^2) to all; at none, up to z^2 / (n + z^2).
    EXPECT_NEAR(intervals.winsAPercent[0], 300.0 / (3.0 + kZ * kZ), 1e-12);
    // Compared exactly, as is the 0 below, so that rounding cannot push a share past its limit.
    EXPECT_EQ(intervals.winsAPercent[1], 100.0);
    EXPECT_EQ(intervals.winsBPercent[0], 0.0);
    EXPECT_NEAR(intervals.winsBPercent[1], 100.0 * kZ * kZ / (3.0 + kZ * kZ), 1e-12);
    EXPECT_EQ(intervals.tiesPercent, intervals.winsBPercent);
}

// Sums of seven equal casualties, as the tally adds them up one by one.
BattleTally sevenBattlesEachLosing(double casualties) {
    BattleTally tally;
    for (int battle = 1; battle <= 7; ++battle) {
        tally.N = battle;
        tally.winsB += 1.0;
        tally.casA += casualties;
        // 12.3 has no exact binary form, so the sums carry rounding errors, and a variance taken
        // from them can land just beside zero, even below it, where a square root would give no
        // number.
        tally.casSquaresA += casualties * casualties;
    }
    return tally;
}

TEST(SimulationIntervalsTest, DegenerateSamplesGiveSaneIntervals) {
    // The checks after the loop pick cases 0 and 3 by position, so a new case belongs at the end.
    const struct {
        const char* name;
        BattleTally tally;
    } cases[] = {
        {"one battle", {1, 1.0, 0.0, 0.0, 20.0, 10.0, 400.0, 100.0}},
        {"one tie", {1, 0.0, 0.0, 1.0, 12.0, 12.0, 144.0, 144.0}},
        {"all wins, no casualties", {500, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"equal casualties that do not add up exactly", sevenBattlesEachLosing(12.3)},
        {"the most battles", {2000000000, 1999999999.0, 1.0, 0.0, 2e10, 2e11, 2e11, 2.2e13}},
    };
    for (const auto& c : cases) {
        const SimulationFigures figures = figuresOf(c.tally);
        const SimulationIntervals intervals = intervalsOf(c.tally);
        const struct {
            double figure;
            Interval95 interval;
            bool share;
        } checks[] = {
            {figures.winsAPercent, intervals.winsAPercent, true},
            {figures.winsBPercent, intervals.winsBPercent, true},
            {figures.tiesPercent, intervals.tiesPercent, true},
            {figures.averageCasualtiesA, intervals.averageCasualtiesA, false},
            {figures.averageCasualtiesB, intervals.averageCasualtiesB, false},
        };
        for (const auto& check : checks) {
            const auto& [low, high] = check.interval;
            EXPECT_TRUE(std::isfinite(low) && std::isfinite(high)) << c.name;
            // Has no tolerance: even an interval of no width must contain the figure shown with
            // it.
            EXPECT_LE(low, check.figure) << c.name;
            EXPECT_GE(high, check.figure) << c.name;
            if (check.share) {
                EXPECT_GE(low, 0.0) << c.name;
                EXPECT_LE(high, 100.0) << c.name;
            }
        }
    }
    const SimulationIntervals one = intervalsOf(cases[0].tally);
    EXPECT_EQ(one.averageCasualtiesA, (Interval95{20.0, 20.0})) << "one battle shows no spread";
    // Wilson for one win in one battle runs from 1 / (1 + z^2), about 21 percent, to 100.
    EXPECT_GT(one.winsAPercent[1] - one.winsAPercent[0], 50.0) << "but leaves its share wide open";
    const SimulationIntervals same = intervalsOf(cases[3].tally);
    EXPECT_LT(same.averageCasualtiesA[1] - same.averageCasualtiesA[0], 1e-6);
}

// 1,000 seeded runs of 200 battles each against the exact odds of the same
// battle: about 19 in 20 intervals hold the exact figure.
TEST(SimulationIntervalsTest, CoverTheExactOddsNineteenTimesInTwenty) {
    constexpr int kRuns = 1000;
    constexpr std::int32_t kBattles = 200;
    FakePlatform platform;
    // The fixed seed makes the counts below come out the same each time the test runs.
    SeededRandom random(3);
    MainForm form(platform, random);
    wireCombatTab(form);
    form.txtTotalMod[0].setText("3");
    form.txtTotalMod[1].setText("0");
    // Reads the same form as the simulation, so the modifiers must be set before this and left
    // alone afterwards.
    const ExactOdds odds = exactOdds(form);
    int winsCovered = 0;
    int casualtiesCovered = 0;
    for (int run = 0; run < kRuns; ++run) {
        const SimulationIntervals intervals = intervalsOf(simulateBattles(form, kBattles));
        winsCovered += covers(intervals.winsAPercent, odds.winA * 100.0) ? 1 : 0;
        casualtiesCovered += covers(intervals.averageCasualtiesB, odds.averageCasualtiesB) ? 1 : 0;
    }
    // About 950 of 1,000 are expected with a standard deviation near 7, so 930 to 970 allows
    // almost three of them either way.
    EXPECT_GE(winsCovered, 930) << winsCovered;
    EXPECT_LE(winsCovered, 970) << winsCovered;
    EXPECT_GE(casualtiesCovered, 930) << casualtiesCovered;
    EXPECT_LE(casualtiesCovered, 970) << casualtiesCovered;
}

}  // namespace
}  // namespace haldrim::test
