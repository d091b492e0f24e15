/*
 * Follows army data round the tabs: typing or choosing in a control updates the working record
 * that cur() gives and the stored record of the side, slot(0) for side A and slot(1) for side B,
 * and a tab switch fills the controls from the other side's record. The tests enter data, switch
 * away and back, and compare controls, records and totals. The combat tab is the exception, since
 * it shows no army and saves nothing.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ArmyTabFixture.h"
#include "ValueListPrinter.h"

#include "army/EditingCycle.h"

namespace haldrim::test {
namespace {

using Items = std::vector<std::string>;

class EditingCycleTest : public ArmyTabFixture {};

TEST_F(EditingCycleTest, ANameTypedOnOneSideComesBackWithoutSaving) {
    form().txtArmyName.setText("Iron Host");
    EXPECT_EQ(slot(0).ArmyName, "Iron Host");
    showTab(kTabSideB);
    EXPECT_EQ(form().txtArmyName.text(), "");
    showTab(kTabSideA);
    EXPECT_EQ(form().txtArmyName.text(), "Iron Host");
}

TEST_F(EditingCycleTest, UnitRowsOfSideBAreMirroredIntoTheSecondHalfOfTheCasualtyRows) {
    showTab(kTabSideB);
    // The casualty rows hold side A in 0 to 7 and side B from 8 on, so unit row 2 of side B is
    // casualty row 8 + 2 = 10.
    form().txtUnitType[2].setText("Pikemen");
    typeCount(2, "250");
    EXPECT_EQ(form().txtAName[10].text(), "Pikemen");
    EXPECT_EQ(form().txtANum[10].text(), "250");
    EXPECT_EQ(form().txtANum[2].text(), "0");
    EXPECT_EQ(form().txtTotalNo.text(), "250");
    EXPECT_EQ(slot(1).UnitType[2], "Pikemen");
    EXPECT_EQ(slot(1).TotalNo, 250);
    EXPECT_EQ(slot(0).TotalNo, 0);
}

TEST_F(EditingCycleTest, ACountIsMirroredAsTypedButCountedAsItsNumber) {
    typeCount(1, "12abc");
    EXPECT_EQ(form().txtANum[1].text(), "12abc");
    EXPECT_EQ(form().txtTotalNo.text(), "12");
    // The record keeps only the number, so after a reload the field shows 12 and the letters are
    // gone.
    showTab(kTabSideB);
    showTab(kTabSideA);
    EXPECT_EQ(form().txtUnitNum[1].text(), "12");
}

TEST_F(EditingCycleTest, AStoredValueInsideTheOptionsRangeSurvivesATabSwitch) {
    showTab(kTabSideB);
    click(3);
    // Item 1 of +2, +3, +4 is +3, which is not where the list starts, so a reload that put the box
    // back to its first value would be noticed.
    form().cmbOpt[0].pick(1);
    showTab(kTabSideA);
    EXPECT_FALSE(form().opt[3]->selected());
    EXPECT_EQ(form().cmbOpt[0].text(), "+0");
    showTab(kTabSideB);
    EXPECT_TRUE(form().opt[3]->selected());
    EXPECT_EQ(form().cmbOpt[0].items(), (Items{"+2", "+3", "+4"}));
    EXPECT_EQ(form().cmbOpt[0].text(), "+3");
    EXPECT_EQ(cur().OptResult[0], 3);
    EXPECT_EQ(form().txtTotal.text(), "3");
}

TEST_F(EditingCycleTest, ARestoredArmyShowsItsStoredRecord) {
    ArmyRecord army;
    army.ArmyName = "Loaded";
    army.UnitType[0] = "Archers";
    army.UnitNum[0] = 40;
    army.OptVal[3] = -1;
    army.OptResult[0] = 3;
    army.OptResult[6] = 2;
    army.AvgLevel = 2.5F;
    // The record is put in place while side A is shown, so the switch has to load it. TotalMod and
    // TotalNo are not set above and must come out of the reload.
    slot(1) = army;
    showTab(kTabSideB);
    EXPECT_EQ(form().txtArmyName.text(), "Loaded");
    EXPECT_EQ(form().txtUnitType[0].text(), "Archers");
    EXPECT_EQ(form().txtUnitNum[0].text(), "40");
    EXPECT_TRUE(form().opt[3]->selected());
    EXPECT_EQ(form().cmbOpt[0].text(), "+3");
    EXPECT_EQ(form().cmbOpt[6].text(), "+2");
    EXPECT_EQ(form().cmbLevel.text(), "2.5");
    EXPECT_EQ(form().txtAName[8].text(), "Archers");
    EXPECT_EQ(form().txtANum[8].text(), "40");
    // The hidden Experience value counts like the others.
    EXPECT_EQ(cur().TotalMod, 3 + 2 + 20);
    EXPECT_EQ(form().txtTotalMod[1].text(), "25");
    EXPECT_EQ(form().txtTotalNo.text(), "40");
}

TEST_F(EditingCycleTest, ACategoryWithoutAStoredOptionKeepsTheListItHad) {
    // The list filled on side A stays in the box on side B, which has no option chosen there; only
    // the text and the stored value go to 0.
    click(12);
    showTab(kTabSideB);
    EXPECT_FALSE(form().opt[12]->selected());
    EXPECT_EQ(form().cmbOpt[2].items().count(), 12U);
    EXPECT_EQ(form().cmbOpt[2].text(), "+0");
    EXPECT_EQ(cur().OptResult[2], 0);
}

TEST_F(EditingCycleTest, SwitchingBackAndForthKeepsEverythingEnteredOnBothSides) {
    addMiscRows(2);
    form().txtArmyName.setText("North");
    form().txtUnitType[0].setText("Knights");
    typeCount(0, "120");
    click(2);
    click(44);
    form().cmbOpt[3].setText("7");
    form().cmbMisc[1]->setText("+2");
    form().chkMisc[1]->setChecked(true);
    typeLevel("4");

    showTab(kTabSideB);
    form().txtArmyName.setText("South");
    form().txtUnitType[7].setText("Militia");
    typeCount(7, "80");
    click(0);
    form().cmbMisc[2]->setText("-1");
    form().chkMisc[2]->setChecked(true);
    typeLevel("2");

    // Copies taken after both sides are filled. The three switches then load each side at least
    // once, and a value lost or carried over to the other side would make a record differ from its
    // copy.
    const ArmyRecord sideA = slot(0);
    const ArmyRecord sideB = slot(1);
    showTab(kTabSideA);
    showTab(kTabSideB);
    showTab(kTabSideA);
    EXPECT_TRUE(slot(0) == sideA);
    EXPECT_TRUE(slot(1) == sideB);
    EXPECT_EQ(form().txtArmyName.text(), "North");
    EXPECT_EQ(form().txtUnitType[0].text(), "Knights");
    EXPECT_EQ(form().txtUnitNum[0].text(), "120");
    EXPECT_TRUE(form().opt[2]->selected());
    EXPECT_TRUE(form().opt[44]->selected());
    EXPECT_FALSE(form().opt[0]->selected());
    EXPECT_EQ(form().cmbOpt[3].text(), "+7");
    EXPECT_TRUE(form().chkMisc[1]->checked());
    EXPECT_FALSE(form().chkMisc[2]->checked());
    EXPECT_EQ(form().cmbMisc[1]->text(), "+2");
    EXPECT_EQ(form().cmbLevel.text(), "4");
    EXPECT_EQ(form().lblOtherLevel.caption(), "2");
    // 1 + 7 + 2 (misc) + 1 (120 vs 80) + 1 (level 4 vs 2)
    EXPECT_EQ(form().txtTotal.text(), "12");

    showTab(kTabSideB);
    EXPECT_EQ(form().txtArmyName.text(), "South");
    EXPECT_EQ(form().txtUnitType[7].text(), "Militia");
    EXPECT_TRUE(form().opt[0]->selected());
    EXPECT_FALSE(form().opt[2]->selected());
    EXPECT_FALSE(form().chkMisc[1]->checked());
    EXPECT_TRUE(form().chkMisc[2]->checked());
    EXPECT_EQ(form().cmbMisc[2]->text(), "-1");
    EXPECT_EQ(form().txtTotal.text(), "-3");
    EXPECT_EQ(form().txtTotalMod[0].text(), "12");
    EXPECT_EQ(form().txtTotalMod[1].text(), "-3");
}

TEST_F(EditingCycleTest, TheCombatTabShowsItsFrameAndStoresNothing) {
    typeCount(0, "30");
    const ArmyRecord sideA = slot(0);
    const ArmyRecord sideB = slot(1);
    showTab(kTabCombat);
    EXPECT_FALSE(form().FrameArmy.visible());
    EXPECT_TRUE(form().FrameCombat.visible());
    EXPECT_TRUE(cur() == sideA);
    // Changing the working record and saving by hand shows that the save itself does nothing on
    // this tab: slot(0) still equals its copy.
    cur().ArmyName = "Changed";
    CurArmy_Save(form());
    EXPECT_TRUE(slot(0) == sideA);
    EXPECT_TRUE(slot(1) == sideB);
    showTab(kTabSideB);
    EXPECT_TRUE(form().FrameArmy.visible());
    EXPECT_FALSE(form().FrameCombat.visible());
}

TEST_F(EditingCycleTest, FillingTheTabLeavesTheGuardCleared) {
    showTab(kTabSideB);
    // The click below shows that edits reach the record again after a fill.
    EXPECT_EQ(form().InsideUpdate, 0);
    click(1);
    EXPECT_EQ(cur().OptVal[1], -1);
}

}  // namespace
}  // namespace haldrim::test
