#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "CombatTabFixture.h"

namespace haldrim::test {
namespace {

class VictorCasualtiesTest : public CombatTabFixture {
protected:
    void rollVictor(int die) {
        random.pushFace(die);
        form().cmdRollCasualty.click();
    }

    std::string description() { return form().txtVictorDesc.textRTF(); }
};

// One victor's roll after another, the boxes carrying over as they are left.
TEST_F(VictorCasualtiesTest, NaturalsAskForASecondRollThroughTheCheckBoxes) {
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
    form().txtVictorCasRoll.setText("3");
    ASSERT_EQ(form().lblCasRange.caption(), "20 to 80");
    for (const std::string_view text : {"1000", "-1000", "1e3", "99999999999"}) {
        form().txtVictorCasRoll.setText(text);
        EXPECT_EQ(form().VCMin, 20) << text;
        EXPECT_EQ(form().VCMax, 80) << text;
        EXPECT_EQ(form().lblCasRange.caption(), "20 to 80") << text;
        EXPECT_EQ(description(), std::string(RtfHeader) + "}") << text;
    }
}

TEST_F(VictorCasualtiesTest, TypedRollsAreReadAsWholeNumbers) {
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
    random.push(0.0);
    form().cmdRollVictorCas.click();
    EXPECT_EQ(form().txtVictorCasPercent.text(), "20");
    random.push(0.9999);
    form().cmdRollVictorCas.click();
    EXPECT_EQ(form().txtVictorCasPercent.text(), "80");
}

TEST_F(VictorCasualtiesTest, VictorsPercentageIsRoundedFromTheExactQuotient) {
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

TEST_F(VictorCasualtiesTest, DecimalCommaIsShownAndReadUpToTheComma) {
    start(",");
    setUnits(0, {100});
    form().txtLoserCasualty.setText("45");
    form().txtVictorCasPercent.setText("37");
    EXPECT_EQ(form().txtVictorCas.text(), "16,7");
    EXPECT_EQ(loses(0, 0), "16");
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
        markLossRows();
        form().txtVictorCas.setText("16.7");
        EXPECT_EQ(loses(c.victor, 0), c.victor == 0 ? "17" : "51");
        EXPECT_EQ(loses(1 - c.victor, 0), "x");
    }

    random.push(0.5);
    typeResults("4", "4");
    markLossRows();
    form().txtVictorCas.setText("10.0");
    EXPECT_EQ(loses(1, 0), "30");
    EXPECT_EQ(loses(0, 0), "x");
}

TEST_F(VictorCasualtiesTest, VictorPercentageTextIsReadHalvesToEven) {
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

// The victor's percentage and rows follow the loser's percentage from the
// share shown, also when the result is typed or rolled alone; no die is drawn.
TEST_F(VictorCasualtiesTest, VictorsFiguresFollowEveryNewLoserPercentage) {
    setUnits(0, {100, 40});
    setUnits(1, {200, 60});
    typeResults("0", "16");  // Side B by 16: Side A loses 50 %
    form().txtVictorCasPercent.setText("16");
    ASSERT_EQ(form().txtVictorCas.text(), "8.0");

    typeResults("17", "10");  // Side A by 7: Side B loses 25 %
    EXPECT_EQ(form().lblLoserPercent.caption(), "25%");
    EXPECT_EQ(form().txtVictorCas.text(), "4.0");
    EXPECT_FLOAT_EQ(form().VCFinal, 4.0F);
    EXPECT_EQ(loses(1, 0), "50");
    EXPECT_EQ(loses(1, 1), "15");
    EXPECT_EQ(loses(0, 0), "4");
    EXPECT_EQ(loses(0, 1), "2");

    form().txtTotalMod[1].setText("0");
    random.pushFace(19);  // Side B: 19 against 17, so 10 % for Side A
    form().cmdRoll[1].click();
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(form().lblWinner.caption(), "Side B");
    EXPECT_EQ(form().txtVictorCasPercent.text(), "16");
    EXPECT_EQ(form().txtVictorCas.text(), "1.6");
    EXPECT_EQ(loses(0, 0), "10");
    EXPECT_EQ(loses(1, 0), "4");  // 2 % of 200, from 1.6 read as a whole number
    EXPECT_EQ(loses(1, 1), "1");
}

// Clamped to the range a loss is read back in, so Apply subtracts what is shown.
TEST_F(VictorCasualtiesTest, ExtremeHeadCountsClampInsteadOfWrapping) {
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
