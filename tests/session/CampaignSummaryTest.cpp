#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "session/CampaignSummary.h"

namespace haldrim::test {
namespace {

CampaignTally tallyOf(std::int32_t fought, std::int32_t asked) {
    CampaignTally tally;
    tally.campaigns = fought;
    tally.asked = asked;
    tally.maxBattles = 1;
    tally.breakAtPercent = 12.5;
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

}  // namespace
}  // namespace haldrim::test
