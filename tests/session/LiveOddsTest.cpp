/*
 * Checks that the odds shown beside the form follow what the battle reads from it, and how they
 * are written as one line. refresh() compares the form with what it last saw and returns true when
 * the odds were computed again; odds() and setup() then give the result and the input it came
 * from. The tests change the form by typing, by writing to the records and by restoring state,
 * since a change can arrive without a handler running.
 */
#include <gtest/gtest.h>
#include <string>

#include "ShellFixture.h"
#include "form/ModelSnapshot.h"
#include "session/LiveOdds.h"

namespace haldrim::test {
namespace {

class LiveOddsTest : public ShellFixture {
protected:
    void SetUp() override { program.Form_Load(); }

    std::string text() const { return liveOddsText(live.odds(), program.form().locale); }

    // Constructed before SetUp loads the form, so the first refresh() comes after the loading.
    LiveOdds live{program.form()};
};

TEST_F(LiveOddsTest, ComputesOnceUntilWhatTheBattleReadsChanges) {
    EXPECT_TRUE(live.refresh());
    EXPECT_FALSE(live.refresh());
    form().txtArmyName.setText("notes");
    form().chkPlus5.setChecked(true);
    EXPECT_FALSE(live.refresh()) << "the battle reads neither";
    for (TextBox* box :
         {&form().txtTotalMod[0], &form().txtTotalMod[1], &form().txtResult[1], &form().txtVictorCasRoll}) {
        // Put back without a handler, so no die is drawn.
        TextBox::State state = box->state();
        // One more character makes the text differ whatever the box held, even if it was empty.
        state.text += "0";
        box->restore(state);
        EXPECT_TRUE(live.refresh()) << box->name();
        EXPECT_FALSE(live.refresh()) << box->name();
    }
}

TEST_F(LiveOddsTest, HeadCountsChangedWithoutAnyBoxMakeTheOddsStale) {
    form().armies.SideArmy[1].UnitNum[2] = 400;
    // Sets the starting point with 400 soldiers; its result doesn't matter. The step to 800 then
    // goes straight into the record, so no text box tells of it.
    live.refresh();
    form().armies.SideArmy[1].UnitNum[2] = 800;
    ASSERT_TRUE(live.refresh());
    EXPECT_GT(live.odds().expectedLossesB[2], 0.0);
    EXPECT_EQ(live.setup().unitsB[2], 800);
}

TEST_F(LiveOddsTest, TypingAUnitCountOnAnArmyTabMovesTheOdds) {
    form().TabStrip.select(kTabSideB);
    form().txtUnitNum[0].setText("250");
    form().TabStrip.select(kTabSideA);
    form().txtUnitNum[0].setText("100");
    live.refresh();
    const std::string before = text();
    form().txtUnitNum[1].setText("300");
    ASSERT_TRUE(live.refresh());
    EXPECT_NE(text(), before);
    // The setup must hold the total as the form shows it after the typing.
    EXPECT_EQ(live.setup().totalA, form().txtTotalMod[0].text());
}

TEST_F(LiveOddsTest, SnapshotPutBackIsSeen) {
    live.refresh();
    const ModelSnapshot start = takeSnapshot(form());
    form().txtTotalMod[0].setText("+9");
    live.refresh();
    // Restoring a snapshot runs no handlers, so the change has to be found by comparing the form.
    restoreSnapshot(form(), start);
    EXPECT_TRUE(live.refresh());
    EXPECT_EQ(live.setup().totalA, form().txtTotalMod[0].text());
}

TEST_F(LiveOddsTest, TextGivesEveryShareAndBothCasualtiesInTheUsersSeparator) {
    ExactOdds odds;
    // The shares are fractions and the casualties already percentages. One decimal is kept: 0.6175
    // gives 61.75 and so 61.8, and 0.0425 gives 4.3.
    odds.winA = 0.6175;
    odds.tie = 0.0425;
    odds.winB = 0.34;
    odds.averageCasualtiesA = 12.887;
    odds.averageCasualtiesB = 20.854;
    EXPECT_EQ(liveOddsText(odds, {}),
              "Side A wins 61.8 % · tie 4.3 % · Side B 34.0 % · casualties A 12.9 %, B 20.9 %");
    // Sixteen characters reach just to the end of the first share.
    EXPECT_EQ(liveOddsText(odds, {",", "."}).substr(0, 16), "Side A wins 61,8");
}

TEST_F(LiveOddsTest, ArmiesWithoutSoldiersGiveSoundFigures) {
    // An empty total and one that is no number count as equal totals. Two d20 then tie in 20 of
    // 400 throws, 5 %, and the other 95 % is split evenly.
    form().txtTotalMod[0].setText("");
    form().txtTotalMod[1].setText("abc");
    live.refresh();
    EXPECT_EQ(text(), "Side A wins 47.5 % · tie 5.0 % · Side B 47.5 % · casualties A " +
                          formatOneDecimal(live.odds().averageCasualtiesA, {}) + " %, B " +
                          formatOneDecimal(live.odds().averageCasualtiesB, {}) + " %");
    EXPECT_EQ(text().find("nan"), std::string::npos);
}

}  // namespace
}  // namespace haldrim::test
