/*
 * Runs whole campaign forecasts on a started program and checks the tally and the percentages
 * worked out from it. Armies are typed into the form as a user would type them, forecastCampaigns
 * plays the campaigns from there, and figuresOf turns the counts into shares and averages. A
 * forecast leaves the form as it was, so several tests type the armies once and run again with
 * other settings. Where dice decide the outcome, the tests rely on fixed seeds or on bounds wide
 * enough for chance.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

#include "../form/RecordingObserver.h"
#include "PlayedProgram.h"
#include "form/ModelSnapshot.h"
#include "session/CampaignForecast.h"

namespace haldrim {
namespace {

struct Army {
    std::vector<std::string> counts;  // as typed into the unit rows
};

// Both sides typed on their army tabs, then the combat tab shown.
void raise(MainForm& form, const Army& a, const Army& b) {
    // The two sides share one set of unit fields, so the tab must be selected before its rows are
    // typed. Rows past the end of counts are left alone: an empty Army types nothing, and a second
    // call with fewer units would leave earlier ones in place.
    for (const auto& [tab, army] : {std::pair{kTabSideA, &a}, std::pair{kTabSideB, &b}}) {
        form.TabStrip.select(tab);
        for (std::size_t row = 0; row < army->counts.size(); ++row) {
            form.txtUnitType[row].setText("Unit " + std::to_string(row + 1));
            form.txtUnitNum[row].setText(army->counts[row]);
        }
    }
    form.TabStrip.select(kTabCombat);
}

class CampaignForecastTest : public testing::Test {
protected:
    CampaignTally forecast(const Army& a, const Army& b, CampaignSettings settings) {
        raise(started.form(), a, b);
        return forecastCampaigns(started.program, settings);
    }

    static double sum(const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0);
    }

    test::StartedProgram started;
};

// Every campaign ends in exactly one way, after exactly one number of battles.
void expectAccountedFor(const CampaignTally& tally) {
    const CampaignFigures figures = figuresOf(tally);
    EXPECT_NEAR(
        figures.sides[0].lastStandingPercent + figures.sides[1].lastStandingPercent + figures.neitherPercent,
        100.0, 1e-9);
    EXPECT_NEAR(figures.neitherPercent, figures.bothFellPercent + figures.capReachedPercent, 1e-9);
    double ended = 0.0;
    for (const double share : figures.endedAfterPercent) {
        EXPECT_TRUE(std::isfinite(share));
        ended += share;
    }
    EXPECT_NEAR(ended, 100.0, 1e-9);
    for (const CampaignSideFigures& side : figures.sides) {
        // A side that has fallen does not come back, so its share still standing may not rise from
        // one battle to the next.
        for (std::size_t k = 1; k < side.standingAfterPercent.size(); ++k) {
            EXPECT_LE(side.standingAfterPercent[k], side.standingAfterPercent[k - 1]);
        }
    }
}

TEST_F(CampaignForecastTest, MirrorImageArmiesGiveSymmetricFigures) {
    const Army army{{"60", "30", "15"}};
    CampaignSettings settings;
    settings.campaigns = 2000;
    settings.seed = 11;
    const CampaignTally tally = forecast(army, army, settings);
    ASSERT_EQ(tally.campaigns, 2000);
    expectAccountedFor(tally);

    const double n = tally.campaigns;
    const double a = tally.sides[0].lastStanding / n;
    const double b = tally.sides[1].lastStanding / n;
    // The difference of two shares of one multinomial sample.
    const double error = std::sqrt((a + b - (a - b) * (a - b)) / n);
    // With a = b = 0.5 and n = 2000 the error is about 0.022, so a gap of up to about 0.11 passes.
    // The floor of 0.2 rules out a symmetry that comes from hardly any campaign having a victor.
    EXPECT_GT(a, 0.2);
    EXPECT_LT(std::abs(a - b), 5.0 * error);

    const CampaignFigures figures = figuresOf(tally);
    for (int row = 0; row < 3; ++row) {
        const double survivorsA = figures.sides[0].averageSurvivors[row];
        const double survivorsB = figures.sides[1].averageSurvivors[row];
        // The tolerance is a tenth of the unit plus one soldier: 7 for 60, 4 for 30 and 2.5 for
        // 15.
        EXPECT_NEAR(survivorsA, survivorsB, 0.1 * std::stod(army.counts[row]) + 1.0) << row;
    }
}

TEST_F(CampaignForecastTest, NeverChangesTheWindowsArmiesOrCombatTab) {
    raise(started.form(), Army{{"40", "10"}}, Army{{"35"}});
    test::RecordingObserver view;
    // The observer is bound after the armies are typed, so that typing them does not count as a
    // change.
    started.form().bind(&view);
    const ModelSnapshot before = takeSnapshot(started.form());

    CampaignSettings settings;
    settings.campaigns = 200;
    const CampaignTally tally = forecastCampaigns(started.program, settings);

    // Some campaigns must have ended with one side left, or the absence of notices below would
    // prove nothing.
    EXPECT_GT(tally.sides[0].lastStanding + tally.sides[1].lastStanding, 0.0);
    EXPECT_EQ(takeSnapshot(started.form()), before);
    EXPECT_TRUE(view.changed.empty());
    // The annihilation notices were answered on the copy's own platform.
    EXPECT_TRUE(started.platform.messages.empty());
}

TEST_F(CampaignForecastTest, TheCapEndsCampaignsAsNeither) {
    CampaignSettings settings;
    settings.campaigns = 100;
    settings.maxBattles = 2;
    const CampaignTally tally = forecast(Army{{"100000"}}, Army{{"100000"}}, settings);
    expectAccountedFor(tally);
    const CampaignFigures figures = figuresOf(tally);
    // The campaigns all end the same way, so the shares are exact and need no tolerance. The first
    // entry of endedAfterPercent stands for one battle, which puts two battles in the second.
    EXPECT_EQ(figures.capReachedPercent, 100.0);
    EXPECT_EQ(figures.neitherPercent, 100.0);
    EXPECT_EQ(figures.averageBattles, 2.0);
    EXPECT_EQ(figures.endedAfterPercent, (std::vector<double>{0.0, 100.0}));
    for (const CampaignSideFigures& side : figures.sides) {
        EXPECT_EQ(side.standingAfterPercent, (std::vector<double>{100.0, 100.0}));
        EXPECT_GT(side.averageSurvivors[0], 0.0);
        EXPECT_LT(side.averageSurvivors[0], 100000.0);
    }
}

// Every battle costs the loser soldiers, so a break point of the whole army
// ends each campaign after its first battle; one just under it lets the
// victor's side stand through losses of a few percent.
TEST_F(CampaignForecastTest, TheBreakPointEndsCampaigns) {
    CampaignSettings settings;
    settings.campaigns = 300;
    settings.breakBothAt(100.0);
    const CampaignTally whole = forecast(Army{{"1000"}}, Army{{"1000"}}, settings);
    expectAccountedFor(whole);
    EXPECT_EQ(figuresOf(whole).averageBattles, 1.0);
    // Zero here shows that the campaigns ended because a side fell, not because the cap cut them
    // short.
    EXPECT_EQ(whole.capReached, 0.0);

    // No number of soldiers is below 0 %, so nothing short of annihilation fells a side and
    // campaigns run longer. The armies typed for the first run are still in the form.
    settings.breakBothAt(0.0);
    const CampaignTally none = forecastCampaigns(started.program, settings);
    EXPECT_GT(figuresOf(none).averageBattles, 2.0);

    settings.breakBothAt(50.0);
    const CampaignTally half = forecastCampaigns(started.program, settings);
    expectAccountedFor(half);
    const double battlesAtHalf = figuresOf(half).averageBattles;
    EXPECT_GT(battlesAtHalf, 1.0);
    EXPECT_LT(battlesAtHalf, figuresOf(none).averageBattles);
    // A broken side still has soldiers, at least in most campaigns.
    const CampaignFigures figures = figuresOf(half);
    EXPECT_GT(figures.sides[0].averageSurvivors[0] + figures.sides[1].averageSurvivors[0], 250.0);
}

// A side breaks only below its break point: seeded, Side A keeps 990 of its
// 1000 soldiers, and a break point of exactly 990 leaves it standing.
TEST_F(CampaignForecastTest, ASideExactlyAtItsBreakPointStands) {
    raise(started.form(), Army{{"1000"}}, Army{});
    // 99 % of 1000 is 990, and 990 is not below it, so Side A stands; 99.05 % is 990.5, so the
    // same 990 breaks it. Side B has no soldiers and falls in that battle either way, which leaves
    // Side A alone or nobody.
    const struct {
        double breakAtPercent;
        double lastStandingA;
    } cases[] = {{99.0, 100.0}, {99.05, 0.0}};
    for (const auto& c : cases) {
        CampaignSettings settings;
        settings.campaigns = 1;
        settings.maxBattles = 1;
        settings.breakBothAt(c.breakAtPercent);
        settings.seed = 40;
        const CampaignFigures figures = figuresOf(forecastCampaigns(started.program, settings));
        // Both cases rest on seed 40 leaving 990 soldiers. If the dice or the casualty rules
        // change, this stops the test before the break point is judged, and another seed has to be
        // found.
        ASSERT_EQ(figures.sides[0].averageSurvivors[0], 990.0);
        EXPECT_EQ(figures.sides[0].lastStandingPercent, c.lastStandingA) << c.breakAtPercent;
    }
}

struct EmptyCase {
    // Becomes part of the test's name, so it must be unique among the cases and keep to characters
    // GoogleTest accepts there.
    const char* name;
    Army a;
    Army b;
    double lastStandingA;
    double lastStandingB;
    double bothFell;
};

class EmptyArmyTest : public CampaignForecastTest, public testing::WithParamInterface<EmptyCase> {};

// An empty side is not sorted out before the fighting: one battle is fought, and the side falls
// when the losses are applied. The average is therefore 1 battle, not 0, and two empty sides fall
// together instead of fighting on to the cap. Rows typed as "0" count the same as rows left blank.
TEST_P(EmptyArmyTest, IsAnnihilatedAtTheFirstApply) {
    const EmptyCase& c = GetParam();
    CampaignSettings settings;
    settings.campaigns = 50;
    const CampaignTally tally = forecast(c.a, c.b, settings);
    expectAccountedFor(tally);
    const CampaignFigures figures = figuresOf(tally);
    EXPECT_EQ(figures.averageBattles, 1.0);
    EXPECT_EQ(figures.sides[0].lastStandingPercent, c.lastStandingA);
    EXPECT_EQ(figures.sides[1].lastStandingPercent, c.lastStandingB);
    EXPECT_EQ(figures.bothFellPercent, c.bothFell);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyArmyTest,
                         testing::Values(EmptyCase{"SideBEmpty", Army{{"500"}}, Army{}, 100.0, 0.0, 0.0},
                                         EmptyCase{"SideAZero", Army{{"0", "0"}}, Army{{"80"}}, 0.0, 100.0,
                                                   0.0},
                                         EmptyCase{"BothEmpty", Army{}, Army{}, 0.0, 0.0, 100.0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CampaignForecastTest, TheSameSeedGivesTheSameFigures) {
    CampaignSettings settings;
    settings.campaigns = 200;
    settings.seed = 5;
    raise(started.form(), Army{{"90", "20"}}, Army{{"100"}});
    const CampaignFigures first = figuresOf(forecastCampaigns(started.program, settings));
    const CampaignFigures again = figuresOf(forecastCampaigns(started.program, settings));
    EXPECT_EQ(first.sides[0].lastStandingPercent, again.sides[0].lastStandingPercent);
    EXPECT_EQ(first.endedAfterPercent, again.endedAfterPercent);
    EXPECT_EQ(first.sides[1].averageSurvivors, again.sides[1].averageSurvivors);

    settings.seed = 6;
    const CampaignFigures other = figuresOf(forecastCampaigns(started.program, settings));
    // Average survivors vary more finely than the shares of victories, which two different seeds
    // could easily make equal.
    EXPECT_NE(first.sides[0].averageSurvivors, other.sides[0].averageSurvivors);
}

// Campaign k's dice come from the seed and k, whichever thread fights it, and
// the pieces are added up in order: every count is the same.
TEST_F(CampaignForecastTest, AnyNumberOfThreadsGivesTheSameTally) {
    raise(started.form(), Army{{"70", "25"}}, Army{{"60", "30"}});
    CampaignSettings settings;
    settings.campaigns = 1300;  // not a whole number of progress steps
    settings.breakBothAt(30.0);
    settings.seed = 17;
    // The run on one thread is the reference for the others.
    settings.jobs = 1;
    const CampaignTally one = forecastCampaigns(started.program, settings);
    ASSERT_EQ(one.campaigns, 1300);
    expectAccountedFor(one);
    for (const std::int32_t jobs : {2, 16}) {
        settings.jobs = jobs;
        EXPECT_EQ(forecastCampaigns(started.program, settings), one) << jobs;
    }
}

// Stopped after K: campaigns 1 to K, exactly those a run of K campaigns fights,
// however many threads had run ahead.
TEST_F(CampaignForecastTest, ACancelOnManyThreadsKeepsTheFirstCampaigns) {
    raise(started.form(), Army{{"60", "20"}}, Army{{"50", "30"}});
    CampaignSettings settings;
    settings.campaigns = 20000;
    settings.seed = 3;
    settings.jobs = 16;
    started.platform.cancelProgressAt = 512;
    const CampaignTally stopped = forecastCampaigns(started.program, settings);
    ASSERT_EQ(stopped.campaigns, 512);
    EXPECT_EQ(stopped.asked, 20000);

    // Cleared so that the second run ends by its own count of campaigns.
    started.platform.cancelProgressAt.reset();
    settings.campaigns = 512;
    settings.jobs = 1;
    CampaignTally first = forecastCampaigns(started.program, settings);
    // The stopped tally keeps the number asked for, the one field in which the two runs are meant
    // to differ.
    first.asked = 20000;
    EXPECT_EQ(stopped, first);
}

TEST_F(CampaignForecastTest, ACancelReportsOnTheCampaignsFought) {
    started.platform.cancelProgressAt = 256;
    CampaignSettings settings;
    settings.campaigns = 1000;
    const CampaignTally tally = forecast(Army{{"60"}}, Army{{"50"}}, settings);
    EXPECT_EQ(tally.campaigns, 256);
    EXPECT_EQ(tally.asked, 1000);
    // The percentages must be taken of the 256 campaigns fought; taken of the 1000 asked for, they
    // would add up to 25.6 and fail here.
    expectAccountedFor(tally);
    // The progress shown is the campaigns', not a simulation's.
    EXPECT_EQ(started.platform.runNames, std::vector<std::string>{"Forecasting campaigns..."});
}

TEST(CampaignFiguresTest, NoCampaignsGiveZeroesNotNaN) {
    CampaignTally tally;
    // The vectors have entries although no campaign was fought, so a plain division would give
    // 0/0, a NaN, which is unequal even to itself. The three entries must come back as three
    // zeroes.
    tally.endedAfter.assign(3, 0.0);
    tally.sides[0].standingAfter.assign(3, 0.0);
    const CampaignFigures figures = figuresOf(tally);
    EXPECT_EQ(figures.averageBattles, 0.0);
    EXPECT_EQ(figures.neitherPercent, 0.0);
    EXPECT_EQ(figures.endedAfterPercent, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(figures.sides[0].averageSurvivors[0], 0.0);
}

}  // namespace
}  // namespace haldrim
