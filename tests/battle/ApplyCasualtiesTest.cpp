/*
 * Checks that applying casualties subtracts the loss texts on the combat tab from a side's unit
 * counts and that everything derived from the counts follows. A test types counts on the army
 * tabs, switches to the combat tab, fills the losses by hand or through a battle result, and
 * clicks the side's apply button. It then compares the stored records, the count boxes, the ratio
 * bonuses and the totals, and often runs holdsInvariants over both armies.
 */
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../army/ArmyInvariants.h"
#include "../army/ArmyTabFixture.h"

#include "battle/ApplyCasualties.h"
#include "battle/CombatTab.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

using Counts = std::vector<std::string>;

class ApplyCasualtiesTest : public ArmyTabFixture {
protected:
    // The army tab handlers are wired first, then the combat tab and the apply buttons, since
    // these tests enter data on one tab and use it on another.
    void wire() override {
        ArmyTabFixture::wire();
        wireCombatTab(form());
        wireApplyCasualties(form());
    }

    // Types the counts on that side's army tab and ends on the combat tab.
    void enterArmy(int side, const Counts& counts) {
        // The form stays on this army tab afterwards, so a test must show the combat tab itself
        // before it types losses or applies them.
        showTab(side + 1);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            typeCount(static_cast<int>(k), counts[k]);
        }
    }

    void typeLosses(int side, const Counts& losses) {
        for (std::size_t k = 0; k < losses.size(); ++k) {
            // Both sides share one array: Side A has boxes 0 to 7 and Side B starts at 8. Boxes
            // beyond the given list keep their text.
            form().txtLoses[kUnitRows * side + static_cast<int>(k)].setText(losses[k]);
        }
    }

    void apply(int side) { form().cmdApplyCasualties[side].click(); }

    // The row counts through both sides, so 8 is the first unit of Side B.
    std::string had(int row) { return form().txtANum[row].text(); }
};

TEST_F(ApplyCasualtiesTest, SideBsLossesAreSubtractedAndBothTotalsFollow) {
    enterArmy(0, {"150"});
    enterArmy(1, {"200", "75", "0"});
    click(2);
    showTab(kTabCombat);
    ASSERT_EQ(slot(1).RatioBonus, 1);  // 275 against 150
    // The total of 2 is the ratio bonus of 1 plus the +1 from option 2, which was clicked while
    // Side B's tab was showing.
    ASSERT_EQ(form().txtTotalMod[1].text(), "2");
    typeLosses(1, {"90", "34", "0"});

    apply(1);
    EXPECT_EQ(had(8), "110");
    EXPECT_EQ(had(9), "41");
    EXPECT_EQ(had(10), "0");
    EXPECT_EQ(slot(1).TotalNo, 151);
    // 151 against 150 is far below the 1.5 needed for a bonus, so just the option's +1 remains in
    // the total.
    EXPECT_EQ(slot(1).RatioBonus, 0);
    EXPECT_EQ(slot(0).RatioBonus, 0);
    EXPECT_EQ(form().txtTotalMod[1].text(), "1");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(holdsInvariants(form().armies));

    // Applying does not clear the losses, so a second click takes the same 90 and 34 off again:
    // 110 becomes 20 and 41 becomes 7.
    apply(1);
    EXPECT_EQ(had(8), "20");
    EXPECT_EQ(had(9), "7");
    EXPECT_EQ(had(10), "0");
    EXPECT_EQ(slot(1).TotalNo, 27);
    EXPECT_EQ(slot(0).RatioBonus, 9);  // 150 / 27 = 5.6
    EXPECT_EQ(form().txtTotalMod[0].text(), "9");
    EXPECT_EQ(form().txtTotalMod[1].text(), "1");
    EXPECT_EQ(form().txtLoses[8].text(), "90");
    EXPECT_TRUE(holdsInvariants(form().armies));
    // The edited record now holds the other army, as the next tab click expects.
    EXPECT_TRUE(cur() == slot(0));
}

class BattleThenApplyTest : public ApplyCasualtiesTest {
protected:
    void wire() override {
        ApplyCasualtiesTest::wire();
        wireCombatTab(form());
    }
};

TEST_F(BattleThenApplyTest, ALostBattleFillsTheLossesThatApplyingSubtracts) {
    enterArmy(0, {"150"});
    enterArmy(1, {"200", "75", "0"});
    showTab(kTabCombat);
    form().txtResult[0].setText("21");
    form().txtResult[1].setText("10");
    // The loser's casualties are a percentage taken unit by unit: 45 percent of 200 is 90, and of
    // 75 is 33.75, shown as 34.
    ASSERT_EQ(form().LC, 45);
    EXPECT_EQ(form().txtLoses[8].text(), "90");
    EXPECT_EQ(form().txtLoses[9].text(), "34");
    EXPECT_EQ(form().txtLoses[10].text(), "0");
    apply(1);
    EXPECT_EQ(had(8), "110");
    EXPECT_EQ(had(9), "41");
    EXPECT_EQ(had(10), "0");
    EXPECT_EQ(slot(1).TotalNo, 151);
    EXPECT_TRUE(holdsInvariants(form().armies));
}

// A negative loss adds soldiers, a loss larger than the count leaves a negative count, and text
// without a number subtracts nothing. The result itself is limited: 2000000000 less -2000000000
// would be 4000000000 and stops at kLongLimit.
TEST_F(ApplyCasualtiesTest, LossTextsAreReadAsNumbersWithoutBounds) {
    const struct {
        const char* count;
        const char* loss;
        std::int32_t left;
    } cases[] = {
        {"10", "15", -5},
        {"10", "-5", 15},
        {"10", "abc", 10},
        {"10", "", 10},
        {"10", "3.5", 6},
        {"10", "12abc", -2},
        {"-4", "1", -5},
        {"10", "1e3", -990},
        {"2000000000", "-2000000000", kLongLimit},
        {"-2000000000", "2000000000", -kLongLimit},
    };
    for (const auto& c : cases) {
        enterArmy(0, {c.count, "1"});
        showTab(kTabCombat);
        typeLosses(0, {c.loss, "0"});
        apply(0);
        EXPECT_EQ(slot(0).UnitNum[0], c.left) << c.count << " - " << c.loss;
        EXPECT_EQ(had(0), decimalText(c.left)) << c.count << " - " << c.loss;
        EXPECT_TRUE(holdsInvariants(form().armies)) << c.count << " - " << c.loss;
    }
}

TEST_F(ApplyCasualtiesTest, ExtremeLossesAreAppliedAsTheyAreShown) {
    const Counts counts{"2000000000", "-2000000000", "1999999999", "7"};
    enterArmy(1, counts);
    showTab(kTabCombat);
    form().txtLoserCasualty.setText("32000");  // Side A won: Side B loses
    // The shown losses are read before applying and kept in 64 bits, so the expected difference of
    // two huge numbers cannot overflow in the test.
    std::vector<std::int64_t> shown;
    for (int k = 0; k < 4; ++k) {
        shown.push_back(SafeLong(form().txtLoses[8 + k].text()));
        // Writing the parsed number back must give the same text, which shows that no digits are
        // lost between what is displayed and what is subtracted.
        EXPECT_EQ(form().txtLoses[8 + k].text(), decimalText(shown.back()));
    }
    apply(1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(slot(1).UnitNum[k], SafeLong(counts[k]) - shown[k]) << "row " << k;
    }
    EXPECT_TRUE(holdsInvariants(form().armies));
}

TEST_F(ApplyCasualtiesTest, ASideWithNoSoldiersLeftIsAnnounced) {
    const struct {
        int side;
        Counts counts;
        Counts losses;
        // A null message means that nothing may be announced. The sum decides, not the single
        // rows: 10 and -9 leave 1 and stay silent, while -2 and 0 are announced, as is an army
        // that was empty before.
        const char* message;
    } cases[] = {
        {0, {"10", "5"}, {"10", "5"}, "Side A has been annihilated!"},
        {1, {"10", "5"}, {"12", "5"}, "Side B has been annihilated!"},
        {1, {"0"}, {"0"}, "Side B has been annihilated!"},
        {0, {"10", "5"}, {"10", "4"}, nullptr},
        {1, {"10", "-20"}, {"0", "-11"}, nullptr},
    };
    for (const auto& c : cases) {
        start();
        enterArmy(c.side, c.counts);
        showTab(kTabCombat);
        typeLosses(c.side, c.losses);
        apply(c.side);
        if (c.message == nullptr) {
            EXPECT_TRUE(platform.messages.empty()) << c.side;
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1U) << c.message;
        const MessageRequest& shown = platform.messages.front();
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.title, "Haldrim");
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        // Emptied by hand so that the next case counts just its own message.
        platform.messages.clear();
    }
}

TEST_F(ApplyCasualtiesTest, TheOutnumberedSideLosesItsBonusAtOnce) {
    enterArmy(0, {"300"});
    enterArmy(1, {"200"});
    showTab(kTabCombat);
    ASSERT_EQ(slot(0).RatioBonus, 1);
    typeLosses(0, {"200"});
    apply(0);
    // 300 against 200 earned 1. With 100 left, the ratio for Side B is 2.0, so its bonus of 2 has
    // to appear in the same click, without a visit to an army tab.
    EXPECT_EQ(slot(0).RatioBonus, 0);
    EXPECT_EQ(slot(1).RatioBonus, 2);
    EXPECT_EQ(slot(0).TotalMod, 0);
    EXPECT_EQ(slot(1).TotalMod, 2);
    EXPECT_EQ(form().txtTotalMod[0].text(), "0");
    EXPECT_EQ(form().txtTotalMod[1].text(), "2");
    EXPECT_EQ(form().lblRatio.caption(), "< 1:1");
}

TEST_F(ApplyCasualtiesTest, TheArmyTabShowsTheReducedCountsOnTheNextVisit) {
    enterArmy(0, {"50", "30"});
    showTab(kTabCombat);
    typeLosses(0, {"20", "5"});
    apply(0);
    showTab(kTabSideA);
    EXPECT_EQ(form().txtUnitNum[0].text(), "30");
    EXPECT_EQ(form().txtUnitNum[1].text(), "25");
    EXPECT_EQ(form().txtTotalNo.text(), "55");
}

TEST_F(ApplyCasualtiesTest, RowsBeyondTheEighthAreNeverTouched) {
    // These rows have no box on the form. They are planted in the stored record and have to
    // survive the tab changes as well as the subtraction.
    slot(1).UnitNum[8] = 77;
    slot(1).UnitNum[30] = 5;
    enterArmy(1, {"40"});
    showTab(kTabCombat);
    for (int k = 0; k < kUnitRows; ++k) {
        form().txtLoses[kUnitRows + k].setText("3");
    }
    apply(1);
    EXPECT_EQ(slot(1).UnitNum[0], 37);
    // Rows 1 to 7 had no soldiers, so a loss of 3 takes them to -3.
    EXPECT_EQ(slot(1).UnitNum[7], -3);
    EXPECT_EQ(slot(1).UnitNum[8], 77);
    EXPECT_EQ(slot(1).UnitNum[30], 5);
    // The total covers the eight visible rows alone: 37 less 21 is 16, without the 77 and the 5.
    EXPECT_EQ(slot(1).TotalNo, 37 - 3 * 7);
}

}  // namespace
}  // namespace haldrim::test
