#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "IntervalCovers.h"
#include "PlayedProgram.h"
#include "session/CampaignForecast.h"
#include "session/MarginOfError.h"

#include "battle/BattleRules.h"
#include "battle/ExactOdds.h"
#include "core/Random.h"

namespace haldrim::test {
namespace {

constexpr int kRuns = 1000;

TEST(MarginOfErrorTest, EdgesAndSmallSamples) {
    EXPECT_EQ(percentInterval95(0.0, 0.0), (Interval95{0.0, 0.0}));
    const Interval95 none = percentInterval95(0.0, 50.0);
    EXPECT_EQ(none[0], 0.0);
    EXPECT_GT(none[1], 5.0) << "no successes in 50 still leaves room for some";
    const Interval95 all = percentInterval95(50.0, 50.0);
    EXPECT_EQ(all[1], 100.0);
    EXPECT_LT(all[0], 95.0);
    EXPECT_EQ(meanInterval95(7.0, 49.0, 1.0), (Interval95{7.0, 7.0}));
    EXPECT_NEAR(halfWidth(meanInterval95(0.0, 400.0, 4.0)), 1.96 * std::sqrt(400.0 / 3.0 / 4.0), 1e-12);
}

// At none or all of n the Wilson ends meet the share only after rounding,
// which must not leave the share outside: 6 of 6 once gave 99.999999999999986.
TEST(MarginOfErrorTest, AShareOfNoneOrAllLiesInsideItsInterval) {
    for (const double n : {1.0, 6.0, 11.0, 21.0, 22.0, 1000.0, 123457.0, 2e9}) {
        const Interval95 all = percentInterval95(n, n);
        EXPECT_EQ(all[1], 100.0) << n;
        EXPECT_LT(all[0], 100.0) << n;
        const Interval95 none = percentInterval95(0.0, n);
        EXPECT_EQ(none[0], 0.0) << n;
        EXPECT_GT(none[1], 0.0) << n;
    }
}

// The share of a d20 showing 1 to 6, and the mean face, from 1,000 seeded samples of 300 dice.
TEST(MarginOfErrorTest, IntervalsCoverTheTrueFigureNineteenTimesInTwenty) {
    int shareCovered = 0;
    int meanCovered = 0;
    for (int run = 0; run < kRuns; ++run) {
        SeededRandom random(static_cast<std::uint64_t>(run));
        constexpr int kDice = 300;
        double low = 0.0;
        double sum = 0.0;
        double squares = 0.0;
        for (int die = 0; die < kDice; ++die) {
            const int face = RollD20(random);
            low += face <= 6 ? 1.0 : 0.0;
            sum += face;
            squares += static_cast<double>(face) * face;
        }
        shareCovered += covers(percentInterval95(low, kDice), 30.0) ? 1 : 0;
        meanCovered += covers(meanInterval95(sum, squares, kDice), 10.5) ? 1 : 0;
    }
    EXPECT_GE(shareCovered, 930) << shareCovered << " " << meanCovered;
    EXPECT_LE(shareCovered, 970);
    EXPECT_GE(meanCovered, 930);
    EXPECT_LE(meanCovered, 970);
}

// One battle a campaign, and Side B withdraws when it loses it: the share of
// campaigns it withdrew from is Side A's exact chance of winning that battle.
TEST(MarginOfErrorTest, ACampaignShareCoversTheExactOddsNineteenTimesInTwenty) {
    StartedProgram started;
    MainForm& form = started.form();
    for (const int tab : {kTabSideA, kTabSideB}) {
        form.TabStrip.select(tab);
        form.txtUnitNum[0].setText(tab == kTabSideA ? "1200" : "1000");
    }
    form.TabStrip.select(kTabCombat);
    const double exact = exactOdds(form).winA * 100.0;
    ASSERT_GT(exact, 20.0);
    ASSERT_LT(exact, 80.0);

    CampaignSettings settings;
    settings.campaigns = 80;
    settings.maxBattles = 1;
    settings.sides[1].withdrawal = Withdrawal::AfterLoss;
    int covered = 0;
    for (int run = 0; run < kRuns; ++run) {
        settings.seed = static_cast<std::uint64_t>(run);
        const CampaignFigures figures = figuresOf(forecastCampaigns(started.program, settings));
        covered += covers(figures.sides[1].endedByCi95[kEndedWithdrew], exact) ? 1 : 0;
    }
    EXPECT_GE(covered, 930) << covered;
    EXPECT_LE(covered, 970) << covered;
}

}  // namespace
}  // namespace haldrim::test
