/*
 * Checks the sentences that report on a forecast, using a tally filled in by hand so that no
 * battle has to be fought. The tests start from tallyOf, change the rules or endings they are
 * about, and compare mostly whole lines, which fixes wording, plurals and decimal places.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "session/CampaignSummary.h"

namespace haldrim::test {
namespace {

// The shares of 1/2, 1/4, 1/8 and 1/8 add up to the campaigns fought: 4, 2, 1 and 1 of 8. With a
// cap of one battle, endedAfter has a single entry and the average is 1.0. Both sides get the same
// rules, which the rules line then states once.
CampaignTally tallyOf(std::int32_t fought, std::int32_t asked) {
    CampaignTally tally;
    tally.campaigns = fought;
    tally.asked = asked;
    tally.maxBattles = 1;
    tally.rules[0].breakAtPercent = 12.5;
    tally.rules[1].breakAtPercent = 12.5;
    tally.sides[0].lastStanding = fought / 2.0;
    tally.sides[1].lastStanding = fought / 4.0;
    tally.bothFell = fought / 8.0;
    tally.capReached = fought / 8.0;
    tally.endedAfter = {static_cast<double>(fought)};
    for (CampaignSideTally& side : tally.sides) {
        side.standingAfter = {fought / 2.0};
    }
    return tally;
}

TEST(CampaignSummaryTest, RulesSayTheBreakPointAndOneBattleInTheSingular) {
    EXPECT_EQ(
        campaignRulesLine(tallyOf(1, 1), {",", "."}),
        "1 campaign of up to 1 battle; a side falls when annihilated or when below 12,5 % of its soldiers.");
}

TEST(CampaignSummaryTest, OnlyACancelledRunSaysWhereItStopped) {
    EXPECT_EQ(campaignStoppedLine(tallyOf(8, 8)), "");
    EXPECT_EQ(campaignStoppedLine(tallyOf(256, 2000)), "Stopped after 256 of 2000 campaigns.");
}

TEST(CampaignSummaryTest, OutcomesNameTheArmiesAndSayWhyNeitherStands) {
    Armies start;
    start.SideArmy[1].ArmyName = "Marsh Raiders";
    EXPECT_EQ(campaignOutcomeLines(tallyOf(8, 8), start, {}),
              (std::vector<std::string>{
                  "Side A is left standing: 50.0 %", "Side B (Marsh Raiders) is left standing: 25.0 %",
                  "Neither side: 25.0 % (both fell in the same battle 12.5 %, both still "
                  "standing after 1 battle 12.5 %)",
                  "Average number of battles: 1.0"}));
}

// 4 of 8 campaigns: Wilson's interval 21.5 % to 78.5 %, so ± 28.5.
TEST(CampaignSummaryTest, MarginsFollowTheFiguresOnlyWhenShown) {
    Armies start;
    const std::vector<std::string> shown = campaignOutcomeLines(tallyOf(8, 8), start, {}, Margins::Shown);
    EXPECT_EQ(shown[0], "Side A is left standing: 50.0 % \u00B1 28.5");
    // The line goes on with its breakdown, so just its start is compared.
    EXPECT_EQ(shown[2].rfind("Neither side: 25.0 % \u00B1 ", 0), 0U) << shown[2];
    // The campaigns all ended after one battle, so the average has no spread and its margin is
    // 0.0.
    EXPECT_EQ(shown[3], "Average number of battles: 1.0 \u00B1 0.0");
    EXPECT_EQ(campaignOutcomeLines(tallyOf(8, 8), start, {})[0], "Side A is left standing: 50.0 %");
}

TEST(CampaignSummaryTest, RulesNameEachSideWhenTheirRulesDiffer) {
    CampaignTally tally = tallyOf(2, 2);
    tally.rules[0].withdrawal = Withdrawal::WhenRouted;
    // A break point of 0 is left out of the sentence, while Side B keeps the 12.5 from tallyOf.
    tally.rules[0].breakAtPercent = 0.0;
    tally.rules[1].withdrawal = Withdrawal::AfterBattles;
    tally.rules[1].withdrawAfterBattles = 3;
    EXPECT_EQ(
        campaignRulesLine(tally, {}),
        "2 campaigns of up to 1 battle; Side A falls when annihilated and withdraws when routed; Side B "
        "falls when annihilated or when below 12.5 % of its soldiers and withdraws after 3 battles.");
    tally.rules[1] = tally.rules[0];
    EXPECT_EQ(campaignRulesLine(tally, {}),
              "2 campaigns of up to 1 battle; a side falls when annihilated and withdraws when routed.");
}

// Ten campaigns ending with 10, 20, ... 100 soldiers: nearest ranks 1, 5 and 9.
TEST(CampaignSummaryTest, EndingsAndPercentilesOfTheSoldiersLeft) {
    CampaignTally tally = tallyOf(10, 10);
    for (int k = 1; k <= 10; ++k) {
        // The key is the number of soldiers left, the value the number of campaigns that ended
        // with it. The median is the fifth value, 50, not the mean of 50 and 60.
        tally.sides[0].soldiersLeft[10 * k] = 1.0;
    }
    tally.sides[1].soldiersLeft[0] = 10.0;
    // In the order annihilated, broken, withdrew: 2, 1 and 5 of 10 campaigns give 20, 10 and 50 %.
    tally.sides[1].endedBy = {2.0, 1.0, 5.0};
    Armies start;
    start.SideArmy[0].ArmyName = "Hill Folk";
    EXPECT_EQ(
        campaignEndingLines(tally, start, {}),
        (std::vector<std::string>{
            "Side A (Hill Folk) left the field alone: annihilated 0.0 %, broken 0.0 %, withdrew 0.0 %",
            "Side A (Hill Folk) soldiers at the end: median 50 (10th percentile 10, 90th percentile 90)",
            "Side B left the field alone: annihilated 20.0 %, broken 10.0 %, withdrew 50.0 %",
            "Side B soldiers at the end: median 0 (10th percentile 0, 90th percentile 0)"}));
}

}  // namespace
}  // namespace haldrim::test
