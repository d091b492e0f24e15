/*
 * Drives the controls of a headless form and compares captions, the edited record and the stored
 * sides with the expected totals and bonuses. Typing and clicking recompute and store the edited
 * army before the call returns, so expectations follow directly. cur() is the army of the tab
 * shown, so a test must switch tabs before editing the other side. A few tests skip the form and
 * call the calculation on records of their own.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ArmyTabFixture.h"

#include "army/ArmyTotal.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

class ArmyTotalTest : public ArmyTabFixture {};

TEST_F(ArmyTotalTest, AFreshStartShowsZeroEverywhere) {
    EXPECT_EQ(form().txtTotal.text(), "0");
    EXPECT_EQ(form().txtTotalNo.text(), "0");
    EXPECT_EQ(form().txtTotalMod[0].text(), "0");
    EXPECT_EQ(form().txtTotalMod[1].text(), "0");
    EXPECT_EQ(form().lblRatio.caption(), "1.0:1");
    EXPECT_EQ(form().lblRatioBonus.caption(), "+0");
    EXPECT_EQ(form().lblOtherLevel.caption(), "0");
    EXPECT_EQ(form().lblLevelBonus.caption(), "+0");
    for (int c = 0; c < kCategoryCount; ++c) {
        EXPECT_EQ(form().cmbOpt[c].text(), "+0") << c;
        EXPECT_TRUE(form().cmbOpt[c].items().empty()) << c;
    }
    for (int i = 0; i < kUnitRows; ++i) {
        EXPECT_EQ(form().txtUnitNum[i].text(), "0") << i;
    }
    EXPECT_EQ(form().cmbLevel.text(), "1");
    EXPECT_EQ(form().selectedTab(), kTabSideA);
    EXPECT_TRUE(form().FrameArmy.visible());
    EXPECT_FALSE(form().FrameCombat.visible());
    // Both sides start as the same prepared army; showing Side A then tells
    // Side B its opponent's level.
    ArmyRecord sideB = slot(1);
    EXPECT_EQ(sideB.OtherLevel, 1.0F);
    // Changes a copy. With the one differing field set back to 0, the rest of Side B must equal
    // Side A.
    sideB.OtherLevel = 0.0F;
    EXPECT_TRUE(sideB == slot(0));
    EXPECT_TRUE(cur() == slot(0));
    EXPECT_EQ(cur().AvgLevel, 1.0F);
}

TEST_F(ArmyTotalTest, CategoryValuesAddUpForTheEditedSideOnly) {
    // The three options come from different frames, so none displaces another.
    click(3);
    click(6);
    click(19);
    EXPECT_EQ(cur().TotalMod, 12);
    EXPECT_EQ(form().txtTotal.text(), "12");
    EXPECT_EQ(form().txtTotalMod[0].text(), "12");
    EXPECT_EQ(form().txtTotalMod[1].text(), "0");
    // The stored side follows the edit without a change of tab.
    EXPECT_EQ(slot(0).TotalMod, 12);
}

TEST_F(ArmyTotalTest, OutnumberingGivesTheLargerSideItsRatioBonus) {
    typeCount(0, "300");
    showTab(kTabSideB);
    typeCount(0, "100");
    // 300 against 100 is 3:1, worth 4. Side A's stored record receives it although Side B is the
    // one being edited.
    EXPECT_EQ(slot(0).RatioBonus, 4);
    EXPECT_EQ(slot(1).RatioBonus, 0);
    EXPECT_EQ(form().txtTotalMod[0].text(), "4");
    EXPECT_EQ(form().txtTotalMod[1].text(), "0");
    EXPECT_EQ(form().lblRatio.caption(), "< 1:1");
    showTab(kTabSideA);
    EXPECT_EQ(form().txtTotalNo.text(), "300");
    EXPECT_EQ(form().lblRatio.caption(), "3.0:1");
    EXPECT_EQ(form().lblRatioBonus.caption(), "+4");
    EXPECT_EQ(form().txtTotal.text(), "4");
}

TEST_F(ArmyTotalTest, AnEditOnOneSideRecomputesTheOtherSidesTotal) {
    showTab(kTabSideB);
    click(1);
    typeCount(0, "200");
    // Side A has no soldiers yet, and 200 against none gives the full 20. Option 1 adds nothing,
    // as the total of 0 further down shows.
    EXPECT_EQ(form().txtTotalMod[1].text(), "20");
    showTab(kTabSideA);
    typeCount(0, "150");
    // 200 against 150 is too small a lead for a bonus; at 200 against 100, below, Side B gets 2.
    EXPECT_EQ(slot(1).RatioBonus, 0);
    EXPECT_EQ(form().txtTotalMod[1].text(), "0");
    typeCount(0, "100");
    EXPECT_EQ(slot(1).RatioBonus, 2);
    EXPECT_EQ(form().txtTotalMod[1].text(), "2");
}

TEST_F(ArmyTotalTest, LevelSixAgainstTwoGivesThreeAtOnce) {
    typeLevel("6");
    showTab(kTabSideB);
    typeLevel("2");
    // The edit that completes the pair is made on Side B, yet the bonus must reach Side A's stored
    // record and its shown total without a visit to that tab.
    EXPECT_EQ(slot(0).LevelBonus, 3);
    EXPECT_EQ(slot(0).TotalMod, 3);
    EXPECT_EQ(form().txtTotalMod[0].text(), "3");
    EXPECT_EQ(slot(1).LevelBonus, 0);
    EXPECT_EQ(form().lblOtherLevel.caption(), "6");
    EXPECT_EQ(form().lblLevelBonus.caption(), "+0");
    showTab(kTabSideA);
    EXPECT_EQ(form().lblOtherLevel.caption(), "2");
    EXPECT_EQ(form().lblLevelBonus.caption(), "+3");
    EXPECT_EQ(form().txtTotal.text(), "3");
}

TEST_F(ArmyTotalTest, UnitCountsOfTheEightRowsAcceptAnyText) {
    // Reading stops where the text no longer forms a number, so "12abc" gives 12 and "2,5" gives
    // 2, while a space inside is passed over. 7.5 becomes 8, and values out of range are clamped
    // to 2000000000 either way.
    const struct {
        const char* text;
        std::int32_t count;
    } cases[] = {{"", 0},
                 {"abc", 0},
                 {"12abc", 12},
                 {"-5", -5},
                 {"1e3", 1000},
                 {"2,5", 2},
                 {"1 500", 1500},
                 {"7.5", 8},
                 {"99999999999", 2000000000},
                 {"-99999999999", -2000000000}};
    // Row 0 holds 40 throughout, so the totals must include an untouched row: "12abc" makes 52,
    // and "99999999999" stays at 2000000000 instead of 2000000040.
    typeCount(0, "40");
    for (const auto& c : cases) {
        typeCount(3, c.text);
        EXPECT_EQ(cur().UnitNum[3], c.count) << c.text;
        const std::int32_t total = clampToLongRange(std::int64_t{40} + c.count);
        EXPECT_EQ(cur().TotalNo, total) << c.text;
        EXPECT_EQ(form().txtTotalNo.text(), decimalText(total)) << c.text;
        // The boxes keep the text as typed; the number read from it goes to the record alone.
        EXPECT_EQ(form().txtUnitNum[3].text(), c.text);
        EXPECT_EQ(form().txtANum[3].text(), c.text);
        EXPECT_TRUE(slot(0) == cur());
    }
}

// Sums stay within the range a count is read back in, so a total shown is
// a total that can be typed and stored again.
TEST_F(ArmyTotalTest, SumsSaturateAtTheRangeOfACount) {
    typeCount(0, "2000000000");
    typeCount(1, "2000000000");
    EXPECT_EQ(cur().TotalNo, kLongLimit);
    EXPECT_EQ(form().txtTotalNo.text(), "2000000000");
    typeCount(0, "-2000000000");
    // The sum is taken afresh from the rows, -2000000000 + 2000000000. Adjusting the saturated
    // total by the change of -4000000000 would give -2000000000 instead.
    EXPECT_EQ(cur().TotalNo, 0);
    typeCount(1, "-2000000000");
    EXPECT_EQ(cur().TotalNo, -kLongLimit);

    for (int c = 0; c < kCategoryCount; ++c) {
        form().cmbOpt[c].setText("2000000000");
    }
    EXPECT_EQ(cur().TotalMod, kLongLimit);
    EXPECT_EQ(form().txtTotal.text(), "2000000000");
    form().cmbOpt[0].setText("-2000000000");
    form().cmbOpt[1].setText("-2000000000");
    form().cmbOpt[2].setText("-2000000000");
    form().cmbOpt[3].setText("-2000000000");
    // With eight categories, four at -2000000000, this one at -1 and three still at 2000000000 sum
    // to -2000000001, one past the lower limit.
    form().cmbOpt[4].setText("-1");
    EXPECT_EQ(cur().RatioBonus, 0);
    EXPECT_EQ(cur().TotalMod, -kLongLimit);
}

TEST_F(ArmyTotalTest, RowsBeyondTheEighthNeverCountAndSurvive) {
    // Written straight into the record, as these entries have no controls here. The count typed
    // below triggers the recomputation that stores the army, and they must come through it.
    cur().UnitNum[8] = 1000;
    cur().UnitNum[30] = -7;
    cur().UnitType[12] = "Reserve";
    cur().OptResult[20] = 5;
    cur().Reserved1[0] = 0xAB;
    typeCount(0, "10");
    EXPECT_EQ(cur().TotalNo, 10);
    EXPECT_EQ(slot(0).UnitNum[8], 1000);
    EXPECT_EQ(slot(0).UnitNum[30], -7);
    EXPECT_EQ(slot(0).UnitType[12], "Reserve");
    EXPECT_EQ(slot(0).Reserved1[0], 0xAB);
    // Categories past the eighth are cleared, as every recomputation rebuilds them.
    EXPECT_EQ(slot(0).OptResult[20], 0);
}

TEST_F(ArmyTotalTest, CalcArmyTotalCountsEveryStoredCategoryAndCheckedRowsOnly) {
    ArmyRecord army;
    army.OptResult[0] = 3;
    army.OptResult[6] = 2;
    army.OptResult[100] = 1;
    army.MiscChk[1] = 1;
    army.MiscVal[1] = 4;
    army.MiscChk[2] = 0;
    army.MiscVal[2] = 50;
    // A mark of 2 is not 1, so this row stays out like the unchecked one; of the three values, 4,
    // 50 and 60, just the 4 counts.
    army.MiscChk[3] = 2;
    army.MiscVal[3] = 60;
    // The ratio bonus is taken as given, while the level bonus is worked out from the two levels
    // below: 7 against 1 gives 11, for a total of 26.
    army.RatioBonus = 5;
    army.AvgLevel = 7;
    army.OtherLevel = 1;
    CalcArmyTotal(army);
    EXPECT_EQ(army.LevelBonus, 11);
    EXPECT_EQ(army.TotalMod, 3 + 2 + 1 + 4 + 5 + 11);
}

TEST_F(ArmyTotalTest, NothingIsRecomputedWhileTheTabIsBeingFilled) {
    const ArmyRecord before = cur();
    // While this is nonzero the controls take new values but the record and the totals stay as
    // they were.
    form().InsideUpdate = -1;
    click(3);
    form().cmbOpt[1].setText("+5");
    typeLevel("9");
    EXPECT_TRUE(cur() == before);
    EXPECT_EQ(form().txtTotal.text(), "0");
    form().InsideUpdate = 0;
    // Resetting the flag recomputes nothing by itself. This call picks up option 3, worth 2, and
    // the +5; the sum of 7 leaves no room for a bonus from the level typed meanwhile.
    CalcTotal(form());
    EXPECT_EQ(cur().TotalMod, 2 + 5);
}

class MiscRowTest : public ArmyTabFixture {};

TEST_F(MiscRowTest, ACheckedRowAddsItsValueAndUncheckingRemovesIt) {
    addMiscRows(3);
    form().cmbMisc[2]->setText("+3");
    // The value is stored even while the row is unchecked; it just does not count yet.
    EXPECT_EQ(cur().MiscVal[2], 3);
    EXPECT_EQ(cur().TotalMod, 0);
    form().chkMisc[2]->setChecked(true);
    EXPECT_EQ(cur().MiscChk[2], 1);
    EXPECT_EQ(form().txtTotal.text(), "3");
    // Unreadable text counts as 0 and leaves the row checked, so the +7 typed next counts at once.
    form().cmbMisc[2]->setText("abc");
    EXPECT_EQ(form().txtTotal.text(), "0");
    form().cmbMisc[2]->setText("+7");
    EXPECT_EQ(form().txtTotal.text(), "7");
    form().chkMisc[2]->setChecked(false);
    EXPECT_EQ(form().txtTotal.text(), "0");
    EXPECT_EQ(slot(0).MiscVal[2], 7);
    EXPECT_EQ(slot(0).MiscChk[2], 0);
}

TEST_F(MiscRowTest, RowsAboveTheHundredthAreNeitherCountedNorStored) {
    // The form already has row 0, so 101 more rows reach index 101, one past the last that counts.
    // Were that row read as well, the total would be 11 instead of 2.
    addMiscRows(101);
    form().cmbMisc[100]->setText("+2");
    form().chkMisc[100]->setChecked(true);
    form().cmbMisc[101]->setText("+9");
    form().chkMisc[101]->setChecked(true);
    EXPECT_EQ(cur().TotalMod, 2);
    // Showing Side B fills the rows from its own record, which clears the check; going back must
    // restore row 100 from Side A's.
    showTab(kTabSideB);
    EXPECT_FALSE(form().chkMisc[100]->checked());
    EXPECT_EQ(cur().TotalMod, 0);
    showTab(kTabSideA);
    EXPECT_TRUE(form().chkMisc[100]->checked());
    EXPECT_EQ(form().cmbMisc[100]->text(), "+2");
    EXPECT_EQ(cur().TotalMod, 2);
}

TEST_F(MiscRowTest, MismatchedRowArraysAreNotRead) {
    addMiscRows(2);
    form().cmbMisc[1]->setText("+4");
    form().chkMisc[1]->setChecked(true);
    EXPECT_EQ(cur().TotalMod, 4);
    // Now there is one combo box more than there are check boxes. Adding it fires no handler,
    // hence the direct call. After it even row 1, which has both parts, counts as 0 instead of
    // keeping its 4.
    form().cmbMisc.push_back(std::make_unique<ComboBox>("cmbMisc(3)"));
    CalcTotal(form());
    EXPECT_EQ(cur().TotalMod, 0);
    EXPECT_EQ(cur().MiscVal[1], 0);
}

TEST(OpposingSlot, IsTheOtherStoredSideOnAnArmyTabAndNoneElsewhere) {
    Armies armies;
    // Compares addresses: the result must point into the armies passed in, not to a copy.
    EXPECT_EQ(opposingSlot(armies, kTabSideA), &armies.SideArmy[1]);
    EXPECT_EQ(opposingSlot(armies, kTabSideB), &armies.SideArmy[0]);
    EXPECT_EQ(opposingSlot(armies, kTabCombat), nullptr);
    EXPECT_EQ(opposingSlot(armies, 0), nullptr);
}

}  // namespace
}  // namespace haldrim::test
