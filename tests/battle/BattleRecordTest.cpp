/*
 * Checks that a battle record captures what the combat tab shows after a roll. The fixture fills
 * names, counts and totals, the scripted random source fixes the dice, and the click handlers are
 * called directly before battleRecordOf reads the form. Later records can build on an earlier one,
 * either by adding a second victor's roll or by sharing its roster of names. The last test covers
 * the helpers that turn rich text into plain strings.
 */
#include <gtest/gtest.h>

#include "CombatTabFixture.h"

#include "battle/BattleRecord.h"

namespace haldrim::test {
namespace {

class BattleRecordTest : public CombatTabFixture {
protected:
    // Units go into the army records and again into the boxes of the tab, where box 8 is the first
    // row of Side B. The totals +3 and -2 make the later results easy to predict.
    void SetUp() override {
        CombatTabFixture::SetUp();
        form().armies.SideArmy[0].ArmyName = "Greywater";
        form().armies.SideArmy[1].ArmyName = "Thornmarch";
        setUnits(0, {100, 40});
        setUnits(1, {80});
        form().txtAName[0].setText("Pikes");
        form().txtAName[8].setText("Riders");
        form().txtANum[0].setText("100");
        form().txtANum[1].setText("40");
        form().txtANum[8].setText("80");
        form().txtTotalMod[0].setText("+3");
        form().txtTotalMod[1].setText("-2");
    }

    // Battle dice, victor's die, share draw.
    void scriptRollAll(int dieA, int dieB, int victorDie, double share) {
        // The values are queued in the order in which the roll uses them; swapping two would give
        // a die to the wrong roll.
        random.pushFace(dieA);
        random.pushFace(dieB);
        random.pushFace(victorDie);
        random.push(share);
    }
};

TEST_F(BattleRecordTest, HoldsWhatTheTabShowsAfterRollAll) {
    scriptRollAll(15, 4, 10, 0.0);
    cmdRollAll_Click(form());
    const BattleRecord record = battleRecordOf(form());

    EXPECT_EQ(record.roster->armyNames[0], "Greywater");
    EXPECT_EQ(record.roster->armyNames[1], "Thornmarch");
    EXPECT_EQ(record.roster->unitNames[0][0], "Pikes");
    EXPECT_EQ(record.roster->unitNames[1][0], "Riders");
    EXPECT_EQ(record.sides[0].total, "+3");
    EXPECT_EQ(record.sides[0].die, 15);
    EXPECT_EQ(record.sides[0].result, 18);
    EXPECT_EQ(record.sides[1].die, 4);
    EXPECT_EQ(record.sides[1].result, 2);
    EXPECT_EQ(record.winSide, form().WinSide);
    // 15 + 3 is 18 and 4 - 2 is 2, which leaves a margin of 16.
    EXPECT_EQ(record.margin, 16);
    EXPECT_EQ(record.loserCasualties, form().LC);
    EXPECT_EQ(record.casualtyRollBonus, form().CasRollBonus);
    EXPECT_EQ(record.victorRoll, 10 + form().CasRollBonus);
    EXPECT_EQ(record.natural, NaturalRoll::None);
    EXPECT_FALSE(record.secondVictorRoll);
    // A share draw of 0.0 lands on the lower end of the range, so VCMin is expected.
    EXPECT_EQ(record.victorShare, form().VCMin);
    EXPECT_EQ(record.victorCasualties, form().VCFinal);
    EXPECT_EQ(record.sides[0].had[0], 100);
    EXPECT_EQ(record.sides[1].had[0], 80);
    EXPECT_EQ(std::to_string(record.sides[1].losses[0]), loses(1, 0));
    EXPECT_EQ(std::to_string(record.sides[0].losses[1]), loses(0, 1));
    EXPECT_EQ(plainText(*record.outcome), plainText(form().txtBattleResults.document()));
    EXPECT_FALSE(record.sides[0].applied);
}

TEST_F(BattleRecordTest, ASecondVictorsRollKeepsTheFirstAndItsNaturalDie) {
    scriptRollAll(15, 4, 20, 0.0);
    cmdRollAll_Click(form());
    // A natural 20 on the victor's die ticks this box, and that is where the extra 5 in the second
    // roll comes from.
    ASSERT_TRUE(form().chkPlus5.checked());
    const BattleRecord first = battleRecordOf(form());
    EXPECT_EQ(first.natural, NaturalRoll::Twenty);

    random.pushFace(7);
    random.push(0.0);
    cmdRollCasualty_Click(form());
    cmdRollVictorCas_Click(form());
    const BattleRecord second = withSecondVictorRoll(first, form());

    EXPECT_EQ(second.victorRoll, first.victorRoll);
    // The second die was a 7, so Twenty can only have been carried over from the first record. The
    // casualties, by contrast, are taken anew from the form.
    EXPECT_EQ(second.natural, NaturalRoll::Twenty);
    ASSERT_TRUE(second.secondVictorRoll);
    EXPECT_EQ(*second.secondVictorRoll, 7 + form().CasRollBonus + 5);
    EXPECT_EQ(second.victorCasualties, form().VCFinal);
    // This compares the pointers: the second record must share the roster, not hold an equal copy.
    EXPECT_EQ(second.roster, first.roster);
}

TEST_F(BattleRecordTest, BattlesUnderTheSameNamesShareOneRoster) {
    const BattleRecord first = battleRecordOf(form());
    // Passing the earlier roster lets unchanged names reuse it. One changed name must produce a
    // new roster, as the old one still belongs to the first record.
    EXPECT_EQ(battleRecordOf(form(), first.roster).roster, first.roster);

    form().txtAName[9].setText("Archers");
    const BattleRecord renamed = battleRecordOf(form(), first.roster);
    EXPECT_NE(renamed.roster, first.roster);
    EXPECT_EQ(renamed.roster->unitNames[1][1], "Archers");
}

TEST(RichTextOfRecordTest, PlainAndEmphasisedTexts) {
    RichDocument document;
    document.appendText("Rout! ", true);
    document.appendText("The loser flees", false);
    document.startParagraph();
    document.appendText("Commander lost", true);
    EXPECT_EQ(plainText(document), "Rout! The loser flees\nCommander lost");
    // Emphasised pieces are joined with a space, and "Rout! " brings its own, hence the two
    // spaces. The paragraph break does not appear here.
    EXPECT_EQ(emphasisedText(document), "Rout!  Commander lost");
    EXPECT_EQ(plainText(RichDocument{}), "");
}

}  // namespace
}  // namespace haldrim::test
