/*
 * Tests the victor's losses on the combat tab, from the casualty roll to the soldiers lost in each
 * row. The values pass down a chain of text boxes in which setting one updates those after it: the
 * roll's total picks a range and a description, a share is drawn from the range or typed, the
 * share of the loser's percentage becomes the victor's percentage, and that text gives the losses
 * of the winner's rows. Tests enter the chain at the box they need and read what follows. Draws
 * must be queued before the click or text that uses them, including the one a tie takes.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "CombatTabFixture.h"

#include "battle/ApplyCasualties.h"

namespace haldrim::test {
namespace {

class VictorCasualtiesTest : public CombatTabFixture {
protected:
    // The face is queued first because the click draws it at once.
    void rollVictor(int die) {
        random.pushFace(die);
        form().cmdRollCasualty.click();
    }

    std::string description() { return form().txtVictorDesc.textRTF(); }
};

// One victor's roll after another, the boxes carrying over as they are left.
TEST_F(VictorCasualtiesTest, NaturalsAskForASecondRollThroughTheCheckBoxes) {
    // Where clearBoxes is false, the step is rolled with the box that the step before it left
    // checked. With bonus 2, a die of 1 totals 3 and checks the -5 box; the next 1 totals 1 + 2 -
    // 5 = -2 and counts as consecutive. The die decides what is natural, not the total: 4 with a
    // bonus of -3 totals 1 but gives 90, and 19 with 1 totals 20 but gives 5, and neither checks a
    // box.
    const struct {
        std::string_view bonus;
        bool clearBoxes;
        int die;
        std::string_view total;
        std::string_view range;
        bool plus5;
        bool minus5;
        std::string_view fragment;
    } steps[] = {
        {"2", true, 1, "3", "100", false, true, "Roll again with -5 penalty."},
        {"2", false, 1, "-2", "110", false, true, "\\b1 Consecutive Natural Ones!\\b0\\par If"},
        {"2", false, 3, "0", "100", false, true, "If the result from the penalty is again 1"},
        {"2", false, 10, "7", "10 to 60", false, true, "10% to 60%"},
        {"5", true, 20, "25", "2", true, false, "Roll again with +5 bonus."},
        {"5", false, 20, "30", "0", true, false, "\\b1 Consecutive Natural Twenties!\\b0\\par If"},
        {"5", false, 12, "22", "2", true, false, "If the result is again 20 or above"},
        {"0", true, 1, "1", "100", false, true, "Roll again with -5 penalty."},
        {"0", true, 2, "2", "20 to 80", false, false, "20% to 80%"},
        {"0", true, 5, "5", "20 to 80", false, false, "20% to 80%"},
        {"0", true, 6, "6", "10 to 60", false, false, "10% to 60%"},
        {"0", true, 11, "11", "10 to 60", false, false, "10% to 60%"},
        {"0", true, 12, "12", "10 to 30", false, false, "10% to 30%"},
        {"0", true, 15, "15", "10 to 30", false, false, "10% to 30%"},
        {"0", true, 16, "16", "5 to 20", false, false, "5% to 20%"},
        {"0", true, 19, "19", "5 to 20", false, false, "5% to 20%"},
        {"0", true, 20, "20", "2", true, false, "Roll again with +5 bonus."},
        {"-3", true, 4, "1", "90", false, false, "90% of loser's casualties"},
        {"1", true, 20, "21", "2", true, false, "Roll again with +5 bonus."},
        {"1", true, 19, "20", "5", false, false, "5% of loser's casualty percentage. }"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << "bonus " << step.bonus << " die " << step.die);
        // A roll does not uncheck a box by itself: after the 10 in the fourth step the -5 box is
        // still checked. A fresh first roll therefore has to clear both.
        if (step.clearBoxes) {
            form().chkPlus5.setChecked(false);
            form().chkMinus5.setChecked(false);
        }
        form().txtCasRollBonus.setText(step.bonus);
        rollVictor(step.die);
        EXPECT_EQ(form().txtVictorCasRoll.text(), step.total);
        EXPECT_EQ(form().lblCasRange.caption(), step.range);
        EXPECT_EQ(form().chkPlus5.checked(), step.plus5);
        EXPECT_EQ(form().chkMinus5.checked(), step.minus5);
        EXPECT_NE(description().find(step.fragment), std::string::npos) << description();
    }
}

TEST_F(VictorCasualtiesTest, TotalBeyondTheTableKeepsTheRangeAndClearsTheDescription) {
    // A total inside the table comes first, so that there is a known range to keep.
    form().txtVictorCasRoll.setText("3");
    ASSERT_EQ(form().lblCasRange.caption(), "20 to 80");
    for (const std::string_view text : {"1000", "-1000", "1e3", "99999999999"}) {
        form().txtVictorCasRoll.setText(text);
        EXPECT_EQ(form().VCMin, 20) << text;
        EXPECT_EQ(form().VCMax, 80) << text;
        EXPECT_EQ(form().lblCasRange.caption(), "20 to 80") << text;
        // Just the header and the closing brace, an RTF document without text.
        EXPECT_EQ(description(), std::string(RtfHeader) + "}") << text;
    }
}

TEST_F(VictorCasualtiesTest, TypedRollsAreReadAsWholeNumbers) {
    // Text without a number reads as 0 and gives 90, whereas a rolled 0 with the -5 box checked
    // gives 100. &H10 is hexadecimal 16, and 12.5 is read as 12, the lowest total for 10 to 30.
    const struct {
        std::string_view text;
        std::string_view range;
    } cases[] = {
        {"", "90"},          {"abc", "90"},        {"-", "90"},
        {"&H10", "5 to 20"}, {"12.5", "10 to 30"}, {"13.5", "10 to 30"},
    };
    for (const auto& c : cases) {
        form().txtVictorCasRoll.setText(c.text);
        EXPECT_EQ(form().lblCasRange.caption(), c.range) << c.text;
    }
}

TEST_F(VictorCasualtiesTest, BonusTextIsReadWithTheBoxesAndNeverWraps) {
    // The bonus is held between -32000 and 32000 before the die and the boxes are added: 20 +
    // 32000 + 5 = 32025 and 1 - 32000 - 5 = -32004. With both boxes checked the fives cancel out,
    // leaving 9 + 2 = 11.
    const struct {
        std::string_view bonus;
        bool plus5;
        bool minus5;
        int die;
        std::string_view total;
    } cases[] = {
        {"abc", false, false, 7, "7"},
        {"1e3", false, false, 7, "1007"},
        {"99999999999", true, false, 20, "32025"},
        {"-99999", false, true, 1, "-32004"},
        {"2", true, true, 9, "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        form().chkPlus5.setChecked(c.plus5);
        form().chkMinus5.setChecked(c.minus5);
        form().txtCasRollBonus.setText(c.bonus);
        rollVictor(c.die);
        EXPECT_EQ(form().txtVictorCasRoll.text(), c.total);
    }
}

TEST_F(VictorCasualtiesTest, ShareDrawIsWithinTheRange) {
    form().txtVictorCasRoll.setText("3");  // 20 to 80
    // Draws near 0 and near 1 reach both ends, so the range includes its limits.
    random.push(0.0);
    form().cmdRollVictorCas.click();
    EXPECT_EQ(form().txtVictorCasPercent.text(), "20");
    random.push(0.9999);
    form().cmdRollVictorCas.click();
    EXPECT_EQ(form().txtVictorCasPercent.text(), "80");
}

TEST_F(VictorCasualtiesTest, VictorsPercentageIsRoundedFromTheExactQuotient) {
    // The share is read as a whole number first: 12.5 becomes 12, and 12 % of 45 is 5.4. Huge
    // shares are held at 32000, which gives 14400. The text rounds halves away from zero, 16.65 to
    // 16.7 and -16.65 to -16.7, and a small negative result shows as 0.0 without a sign.
    const struct {
        std::string_view lc;
        std::string_view share;
        float vcFinal;
        std::string_view text;
    } cases[] = {
        {"45", "37", 16.65F, "16.7"},
        {"1", "5", 0.05F, "0.1"},
        {"1", "4", 0.04F, "0.0"},
        {"10", "100", 10.0F, "10.0"},
        {"45", "", 0.0F, "0.0"},
        {"45", "abc", 0.0F, "0.0"},
        {"45", "-", 0.0F, "0.0"},
        {"45", "1e3", 450.0F, "450.0"},
        {"45", "&H10", 7.2F, "7.2"},
        {"45", "12.5", 5.4F, "5.4"},
        {"45", "99999999999", 14400.0F, "14400.0"},
        {"45", "-37", -16.65F, "-16.7"},
        {"-1", "4", -0.04F, "0.0"},
        {"-32000", "32000", -10240000.0F, "-10240000.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lc << " x " << c.share);
        form().txtLoserCasualty.setText(c.lc);
        form().txtVictorCasPercent.setText(c.share);
        EXPECT_FLOAT_EQ(form().VCFinal, c.vcFinal);
        EXPECT_EQ(form().txtVictorCas.text(), c.text);
    }
}

// The locale changes how the percentage is written, never the battle's losses.
TEST_F(VictorCasualtiesTest, VictorPercentageIsReadWithTheUsersDecimalSeparator) {
    for (const std::string_view decimal : {".", ",", "·"}) {
        SCOPED_TRACE(decimal);
        start(std::string(decimal));
        setUnits(0, {100, 49});
        form().txtLoserCasualty.setText("45");
        form().txtVictorCasPercent.setText("37");
        EXPECT_EQ(form().txtVictorCas.text(), "16" + std::string(decimal) + "7");
        // The text is read back as a whole percentage, so 16.7 costs 17 of 100 soldiers.
        EXPECT_EQ(loses(0, 0), "17");
        form().txtVictorCas.setText("16" + std::string(decimal) + "5");
        EXPECT_EQ(loses(0, 0), "16") << "halves to even, as with the full stop";
        // 16 % of 49 is 7.84, which rounds to 8.
        EXPECT_EQ(loses(0, 1), "8");
    }
}

TEST_F(VictorCasualtiesTest, VictorRowsGoToTheWinnerOrToSideBInATie) {
    setUnits(0, {100, 49});
    setUnits(1, {300, 51});
    struct Case {
        std::string_view a;
        std::string_view b;
        int victor;
    };
    for (const Case& c : std::vector<Case>{{"9", "1", 0}, {"1", "9", 1}}) {
        typeResults(c.a, c.b);
        // The rows are marked so that one still reading x afterwards was not written to.
        markLossRows();
        form().txtVictorCas.setText("16.7");
        EXPECT_EQ(loses(c.victor, 0), c.victor == 0 ? "17" : "51");
        EXPECT_EQ(loses(1 - c.victor, 0), "x");
    }

    // The tie takes a share draw as soon as both results are equal.
    random.push(0.5);
    typeResults("4", "4");
    markLossRows();
    form().txtVictorCas.setText("10.0");
    // In a tie Side B's rows take the victor's percentage, 10 % of 300, and Side A's are left
    // alone.
    EXPECT_EQ(loses(1, 0), "30");
    EXPECT_EQ(loses(0, 0), "x");
}

TEST_F(VictorCasualtiesTest, VictorPercentageTextIsReadHalvesToEven) {
    // The percentage becomes a whole number before it is applied, so rounding happens twice: 17.5
    // reads as 18, and 18 % of 49 is 8.82, or 9. A comma is not the separator here, and 16,7 reads
    // as 16. The largest value is held at 32000 %, which is 320 times the head count.
    const struct {
        std::string_view text;
        std::string_view firstRow;   // of 100 soldiers
        std::string_view secondRow;  // of 49 soldiers
    } cases[] = {
        {"16.5", "16", "8"}, {"17.5", "18", "9"}, {"16,7", "16", "8"},
        {"", "0", "0"},      {"abc", "0", "0"},   {"1e3", "1000", "490"},
        {"-1", "-1", "0"},   {"-0.4", "0", "0"},  {"99999999999", "32000", "15680"},
    };
    setUnits(0, {100, 49});
    for (const auto& c : cases) {
        form().txtVictorCas.setText(c.text);
        EXPECT_EQ(loses(0, 0), c.firstRow) << c.text;
        EXPECT_EQ(loses(0, 1), c.secondRow) << c.text;
    }
}

// A share holds for the outcome it was drawn for: a typed loser's percentage
// keeps it, and the victor's figures follow; no die is drawn.
TEST_F(VictorCasualtiesTest, VictorsFiguresFollowTheLoserPercentageOfTheSameOutcome) {
    setUnits(0, {100, 40});
    setUnits(1, {200, 60});
    typeResults("0", "16");  // Side B by 16: Side A loses 50 %
    form().txtVictorCasPercent.setText("16");
    ASSERT_EQ(form().txtVictorCas.text(), "8.0");

    // 16 % of 25 is 4, so Side B's rows lose 4 %: 8 of 200, and 2.4 of 60, rounded to 2.
    form().txtLoserCasualty.setText("25");
    EXPECT_EQ(form().txtVictorCasPercent.text(), "16");
    EXPECT_EQ(form().txtVictorCas.text(), "4.0");
    EXPECT_FLOAT_EQ(form().VCFinal, 4.0F);
    EXPECT_EQ(loses(1, 0), "8");
    EXPECT_EQ(loses(1, 1), "2");

    // A single roll that gives the same winner and margin keeps the share.
    form().txtTotalMod[1].setText("0");
    random.pushFace(16);
    form().cmdRoll[1].click();
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(form().txtVictorCasPercent.text(), "16");
    EXPECT_EQ(form().txtVictorCas.text(), "8.0");
    EXPECT_EQ(loses(1, 0), "16");
}

// A share drawn for one outcome says nothing of another: the victor's figures
// go back to their start texts until a share is drawn or typed for it.
TEST_F(VictorCasualtiesTest, ANewOutcomeDropsTheShareDrawnForTheLastOne) {
    setUnits(0, {100, 40});
    setUnits(1, {200, 60});
    // Takes the side that has won by now, since the loser's rows hold real losses at the same
    // time.
    const auto expectStartTexts = [this](int victor) {
        EXPECT_EQ(form().txtVictorCasPercent.text(), "0");
        EXPECT_EQ(form().txtVictorCas.text(), "0");
        EXPECT_EQ(form().VCFinal, 0.0F);
        for (int row = 0; row < kUnitRows; ++row) {
            EXPECT_EQ(loses(victor, row), "0") << row;
        }
    };

    // A tie draws the share 100; a result that makes Side A the winner by 33
    // must not charge it every soldier.
    random.push(0.5);
    // Side B's result is typed first, so the two are equal once and a single draw is enough.
    form().txtResult[1].setText("7");
    form().txtResult[0].setText("7");
    ASSERT_EQ(form().txtVictorCasPercent.text(), "100");
    form().txtResult[0].setText("40");
    EXPECT_EQ(loses(1, 0), "200");
    expectStartTexts(0);
    // The button is wired before the click. Had the share of 100 been kept, 100 % of the loser's
    // 100 % would have taken all of Side A's soldiers.
    wireApplyCasualties(form());
    form().cmdApplyCasualties[0].click();
    EXPECT_EQ(form().armies.SideArmy[0].UnitNum[0], 100);
    EXPECT_TRUE(platform.messages.empty()) << "the winner is not annihilated";

    // Same winner, another margin (by 30: 90 %): still no share.
    form().txtVictorCasPercent.setText("22");
    ASSERT_EQ(form().txtVictorCas.text(), "22.0");
    form().txtResult[0].setText("37");
    EXPECT_EQ(form().lblLoserPercent.caption(), "90%");
    expectStartTexts(0);

    // A single roll that turns the battle round.
    form().txtVictorCasPercent.setText("30");
    // 1 + 40 = 41 against Side A's 37. The winner is now Side B, so its rows are the ones that
    // must go back to 0.
    form().txtTotalMod[1].setText("40");
    random.pushFace(1);
    form().cmdRoll[1].click();
    EXPECT_EQ(form().lblWinner.caption(), "Side B");  // by 4: 15 %
    EXPECT_EQ(loses(0, 0), "15");
    expectStartTexts(1);

    // The victor's roll gives the range; the share then follows as ever.
    random.pushFace(10);
    form().cmdRollCasualty.click();
    EXPECT_EQ(form().lblCasRange.caption(), "10 to 60");
    expectStartTexts(1);
    // The low end of 10 to 60. 10 % of 15 is 1.5, read as 2 %, and 2 % of 200 is 4.
    random.push(0.0);
    form().cmdRollVictorCas.click();
    EXPECT_EQ(form().txtVictorCasPercent.text(), "10");
    EXPECT_EQ(form().txtVictorCas.text(), "1.5");
    EXPECT_EQ(loses(1, 0), "4");  // 1.5 read as 2 %
}

// Clamped to the range a loss is read back in, so Apply subtracts what is shown.
TEST_F(VictorCasualtiesTest, ExtremeHeadCountsClampInsteadOfWrapping) {
    // At 100 % the loss equals the head count, but 21474837 times 100 is already beyond a 32-bit
    // integer, so the product needs a wider type. At 32000 % the results are held at 2000000000 in
    // either direction.
    setUnits(0, {2000000000, -2000000000, 21474837});
    form().txtVictorCas.setText("100");
    EXPECT_EQ(loses(0, 0), "2000000000");
    EXPECT_EQ(loses(0, 1), "-2000000000");
    EXPECT_EQ(loses(0, 2), "21474837");
    form().txtVictorCas.setText("32000");
    EXPECT_EQ(loses(0, 0), "2000000000");
    EXPECT_EQ(loses(0, 1), "-2000000000");
}

}  // namespace
}  // namespace haldrim::test
