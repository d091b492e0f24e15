/*
 * Totals on the combat tab must match what the two armies give when rated afresh, whatever was
 * loaded or typed before. The fixture wires the handlers to a bare form, starts it as the program
 * does and writes four army files whose stored opposing levels are misleading. Two tests follow
 * fixed steps with known figures, and the last makes thousands of random moves, checking both
 * total boxes after each one.
 */
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "../files/ProgramStart.h"
#include "../files/TempFolder.h"
#include "FakePlatform.h"
#include "FreshTotals.h"
#include "form/MainForm.h"

#include "army/ArmyTab.h"
#include "battle/ApplyCasualties.h"
#include "battle/CombatTab.h"
#include "core/NumberText.h"
#include "core/Random.h"
#include "files/ArmyFileCodec.h"
#include "files/ArmyFileCommands.h"

namespace haldrim {
namespace {

// The opposing level is written into the file although it belongs to no army the test will load
// against it. A total that trusted the stored value would come out wrong. The level also forms the
// name and so the file name, which keeps the four files apart.
ArmyRecord storedArmy(float level, float staleOtherLevel, std::int32_t soldiers, std::int32_t modifier) {
    ArmyRecord army;
    army.ArmyName = "Level " + std::to_string(level);
    army.UnitNum[0] = soldiers;
    army.OptResult[0] = modifier;
    army.AvgLevel = level;
    army.OtherLevel = staleOtherLevel;
    return army;
}

// The program as it starts, with army files ready to load on either tab.
class RatingAfterLoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        wireArmyTab(form);
        wireCombatTab(form);
        wireApplyCasualties(form);
        wireArmyFiles(form);
        // Runs after the wiring, so the handlers are in place when the start-up touches the
        // controls.
        test::startAsTheProgramDoes(form);

        const ArmyRecord armies[] = {storedArmy(6.0F, 0.0F, 300, 3), storedArmy(2.0F, 99.0F, 100, 0),
                                     storedArmy(12.5F, 1.0F, 40, -2), storedArmy(0.0F, 7.0F, 900, 1)};
        for (const ArmyRecord& army : armies) {
            files.push_back(folder.file(army.ArmyName + ".Army"));
            test::writeBytes(files.back(), encodeArmy(army).bytes);
        }
    }

    // The tab is selected first because loading goes to the side being shown. The answer is queued
    // before the click, since the file dialog asks for it during the click.
    void load(int tab, const std::string& path) {
        form.TabStrip.select(tab);
        platform.fileDialogAnswers.push_back(path);
        form.cmdLoadArmy.click();
    }

    // Compares the text of both boxes with totals worked out from the records alone; the argument
    // names the step in a failure.
    void expectFreshTotals(const std::string& after) {
        const std::array<std::int32_t, 2> fresh = test::freshTotals(form.armies);
        EXPECT_EQ(form.txtTotalMod[0].text(), decimalText(fresh[0])) << after;
        EXPECT_EQ(form.txtTotalMod[1].text(), decimalText(fresh[1])) << after;
    }

    test::FakePlatform platform;
    SeededRandom random{17};
    MainForm form{platform, random};
    test::TempFolder folder;
    std::vector<std::string> files;
};

TEST_F(RatingAfterLoadsTest, ALoadedArmyFacesTheArmyOnTheOtherTab) {
    // Side B gets level 2, then Side A gets level 6 from a file that claims an opposing level of
    // 0. The label must show 2.
    load(kTabSideB, files[1]);
    load(kTabSideA, files[0]);
    form.TabStrip.select(kTabCombat);
    EXPECT_EQ(form.lblOtherLevel.caption(), "2");
    EXPECT_EQ(form.lblLevelBonus.caption(), "+3");
    // The 10 is made up of the stored modifier 3, the level bonus 3, and 4 for 300 soldiers
    // against 100.
    EXPECT_EQ(form.txtTotalMod[0].text(), "10");
    expectFreshTotals("Side B, then Side A loaded");
}

// A game master who builds Side A first sees it rated against the level that
// Side B's tab holds, before ever opening that tab.
TEST_F(RatingAfterLoadsTest, BothSidesFaceEachOtherFromTheStart) {
    EXPECT_EQ(form.lblOtherLevel.caption(), "1");
    EXPECT_EQ(form.lblLevelBonus.caption(), "+0");
    form.cmbLevel.setText("6");
    EXPECT_EQ(form.lblOtherLevel.caption(), "1");
    EXPECT_EQ(form.lblLevelBonus.caption(), "+9");
    // No units or modifiers have been entered, so the total is the level bonus alone.
    EXPECT_EQ(form.txtTotal.text(), "9");
    expectFreshTotals("Side A at level 6");
    form.TabStrip.select(kTabSideB);
    EXPECT_EQ(form.lblOtherLevel.caption(), "6");
    expectFreshTotals("Side B shown");
}

// From the first action on, nothing a user does leaves a total on the combat
// tab that the two armies would not give when rated afresh.
TEST_F(RatingAfterLoadsTest, TotalsMatchAFreshRatingAfterAnySequenceOfActions) {
    // A fixed seed makes a failing step repeatable with the same standard library. The
    // distribution may give other numbers with another library, so step numbers need not match
    // between platforms.
    std::mt19937 engine(20261218);
    const auto pick = [&engine](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine);
    };
    for (int step = 0; step < 3000; ++step) {
        // Read before the action, so each case below is judged by the tab the user would be
        // looking at.
        const int tab = form.selectedTab();
        switch (pick(0, 5)) {
            case 0:
                // Both ends of pick are included, so this reaches all three tabs as long as their
                // constants follow one another.
                form.TabStrip.select(pick(kTabSideA, kTabCombat));
                break;
            case 1:
                load(pick(kTabSideA, kTabSideB), files[static_cast<std::size_t>(pick(0, 3))]);
                break;
            case 2:
                if (tab != kTabCombat) {
                    // Zero is in the range here and for the unit counts below, so armies without a
                    // level or without soldiers come up as well.
                    form.cmbLevel.setText(decimalText(pick(0, 14)));
                }
                break;
            case 3:
                if (tab != kTabCombat) {
                    form.txtUnitNum[pick(0, 2)].setText(decimalText(pick(0, 500)));
                }
                break;
            case 4:
                if (tab == kTabCombat) {
                    form.cmdRollAll.click();
                }
                break;
            // Only a 5 gets here. Like cases 2 to 4, it does nothing when the wrong tab is
            // showing, and the totals are checked all the same.
            default:
                if (tab == kTabCombat) {
                    form.cmdApplyCasualties[pick(0, 1)].click();
                }
                break;
        }
        expectFreshTotals("step " + std::to_string(step));
        // Stops at the first bad step; a wrong total could otherwise be reported again at each of
        // the steps that remain.
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace haldrim
