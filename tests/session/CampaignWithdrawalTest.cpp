/*
 * Plays single campaigns with scripted dice to check when a side withdraws from the field, and
 * checks the text form of the withdrawal rules. A test scripts the draws first; fight then types
 * the totals and plays one campaign into an empty tally, so the counts checked are 0 or 1. Draws
 * left in the script show how many battles were really fought.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PlayedProgram.h"
#include "session/CampaignFight.h"
#include "session/CampaignWithdrawal.h"
#include "session/PlainBattles.h"

namespace haldrim::test {
namespace {

// Two sides of 1000 with the totals typed on the combat tab, so each
// battle's margin is the difference of the scripted dice and the typed totals.
class CampaignWithdrawalTest : public testing::Test {
protected:
    void SetUp() override {
        MainForm& form = started.form();
        for (const int tab : {kTabSideA, kTabSideB}) {
            form.TabStrip.select(tab);
            form.txtUnitType[0].setText("Foot");
            form.txtUnitNum[0].setText("1000");
        }
        form.TabStrip.select(kTabCombat);
    }

    // One battle's draws: both sides' dice, then a plain victor's roll and
    // share. The victor's roll differs from battle to battle, as an unchanged
    // text would not be read again.
    void scriptBattle(int faceA, int faceB) {
        // The draws are used in the order they are pushed, four to a decided battle, so one battle
        // left unplayed leaves four.
        started.random.pushFace(faceA);
        started.random.pushFace(faceB);
        started.random.pushFace(victorFace++);
        started.random.push(0.5);
    }

    CampaignTally fight(const std::string& totalA, const CampaignSettings& settings) {
        MainForm& form = started.form();
        form.txtTotalMod[0].setText(totalA);
        form.txtTotalMod[1].setText("0");
        CampaignTally tally = emptyCampaignTally(settings);
        fightCampaign(plainBattlesStart(form), started.random, {0.0, 0.0}, tally);
        return tally;
    }

    StartedProgram started;
    int victorFace = 7;
};

TEST_F(CampaignWithdrawalTest, ASideThatWithdrawsAfterItsFirstLossNeverFightsASecondLostBattle) {
    CampaignSettings settings;
    settings.sides[0].withdrawal = Withdrawal::AfterLoss;
    scriptBattle(15, 5);  // won
    scriptBattle(2, 19);  // lost: Side A withdraws
    scriptBattle(3, 18);  // never fought
    const CampaignTally tally = fight("0", settings);
    EXPECT_EQ(started.random.remaining(), 4U) << "the last battle's dice are still in the cup";
    // Index 1 is the second battle. With both totals at 0 the margins are 15 - 5 = 10 for Side A
    // and then 19 - 2 = 17 against it.
    EXPECT_EQ(tally.endedAfter[1], 1.0);
    EXPECT_EQ(tally.sides[0].endedBy[kEndedWithdrew], 1.0);
    EXPECT_EQ(tally.sides[1].lastStanding, 1.0);
    EXPECT_EQ(tally.sides[0].standingAfter[0], 1.0);
    EXPECT_EQ(tally.sides[0].standingAfter[1], 0.0) << "a side that withdrew no longer stands";
    EXPECT_EQ(tally.sides[1].standingAfter[1], 1.0);
}

TEST_F(CampaignWithdrawalTest, ATieIsNoLostBattle) {
    CampaignSettings settings;
    settings.maxBattles = 1;
    settings.sides[0].withdrawal = Withdrawal::AfterLoss;
    settings.sides[1].withdrawal = Withdrawal::AfterLoss;
    // A tie is scripted with three shares after the third die, where scriptBattle pushes one.
    // Neither side is the loser, so neither rule applies and the cap of one battle ends the
    // campaign.
    started.random.pushFace(8);
    started.random.pushFace(8);
    started.random.pushFace(10);
    for (int share = 0; share < 3; ++share) {
        started.random.push(0.5);
    }
    const CampaignTally tally = fight("0", settings);
    EXPECT_EQ(tally.capReached, 1.0);
}

struct RoutCase {
    const char* totalA;  // typed on the combat tab
    int faceA;
    int faceB;  // margin: totalA + faceA - faceB
    bool withdrew;
};

class CampaignRoutTest : public CampaignWithdrawalTest, public testing::WithParamInterface<RoutCase> {};

// Side B loses by 16, 17 and 28 in the three cases, so the limit lies between the first two. With
// one battle at most, a Side B that does not withdraw shows up as a campaign that reached the cap.
TEST_P(CampaignRoutTest, ASideWithdrawsWhenItLosesBySeventeenOrMore) {
    const RoutCase& c = GetParam();
    CampaignSettings settings;
    settings.maxBattles = 1;
    settings.sides[1].withdrawal = Withdrawal::WhenRouted;
    scriptBattle(c.faceA, c.faceB);
    const CampaignTally tally = fight(c.totalA, settings);
    // Leftover draws would mean that the battle did not run as scripted, and the checks below
    // would say nothing about the margin.
    ASSERT_EQ(started.random.remaining(), 0U);
    EXPECT_EQ(tally.sides[1].endedBy[kEndedWithdrew], c.withdrew ? 1.0 : 0.0);
    EXPECT_EQ(tally.capReached, c.withdrew ? 0.0 : 1.0);
    EXPECT_EQ(tally.sides[0].lastStanding, c.withdrew ? 1.0 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Margins, CampaignRoutTest,
                         testing::Values(RoutCase{"0", 19, 3, false}, RoutCase{"+1", 19, 3, true},
                                         RoutCase{"+12", 19, 3, true}));

// Routs and defeats are the loser's alone: a victor never withdraws for them.
TEST_F(CampaignWithdrawalTest, TheVictorOfARoutStands) {
    CampaignSettings settings;
    settings.maxBattles = 1;
    settings.sides[0].withdrawal = Withdrawal::WhenRouted;
    // Side A wins by 12 + 19 - 3 = 28. Side B is routed but has no withdrawal rule set here, so
    // both still stand when the cap is reached.
    scriptBattle(19, 3);
    const CampaignTally tally = fight("+12", settings);
    EXPECT_EQ(tally.capReached, 1.0);
    EXPECT_EQ(tally.sides[0].endedBy[kEndedWithdrew], 0.0);
}

TEST_F(CampaignWithdrawalTest, AfterKBattlesASideWithdrawsWhateverTheOutcome) {
    CampaignSettings settings;
    settings.sides[1].withdrawal = Withdrawal::AfterBattles;
    settings.sides[1].withdrawAfterBattles = 2;
    // Side B wins both battles by 12, so its withdrawal after the second can come from the number
    // of battles alone.
    scriptBattle(3, 15);
    scriptBattle(4, 16);
    const CampaignTally tally = fight("0", settings);
    EXPECT_EQ(started.random.remaining(), 0U);
    EXPECT_EQ(tally.endedAfter[1], 1.0);
    EXPECT_EQ(tally.sides[1].endedBy[kEndedWithdrew], 1.0);
    EXPECT_EQ(tally.sides[0].lastStanding, 1.0);
}

TEST(WithdrawalTextTest, ReadsWhatItWritesAndRefusesTheRest) {
    for (const char* text : {"never", "lost", "routed", "after:1", "after:1000"}) {
        const std::optional<CampaignSideRules> rules = withdrawalFromText(text, {});
        ASSERT_TRUE(rules.has_value()) << text;
        EXPECT_EQ(withdrawalText(*rules), text);
    }
    // The number must be whole, from 1 to 1000, with nothing after it, and the words are matched
    // with their case.
    for (const char* text :
         {"", "after:0", "after:1001", "after:", "after:-2", "after:3x", "Lost", "after"}) {
        EXPECT_FALSE(withdrawalFromText(text, {}).has_value()) << text;
    }
}

}  // namespace
}  // namespace haldrim::test
