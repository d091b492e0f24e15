/*
 * Drives the combat tab through typed text and clicks, then reads back captions, boxes, loss rows
 * and form fields. Change handlers run inside setText, so one typed result carries on through
 * winner, margin, loser's percentage and losses before the call returns. Draws must therefore be
 * queued before the action that uses them, in the order the handlers ask for them. A tie asks for
 * an extra draw, which is why tests move from one pair of results to the next without passing
 * through equal ones.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "CombatTabFixture.h"

#include "core/NumberText.h"

namespace haldrim::test {
namespace {

// Gives these tests a suite name of their own; each test still starts on a fresh form from the
// shared fixture.
class BattleRollTest : public CombatTabFixture {};

// The modifier is read as a number and held within 32000 either way before the die is added:
// "40000" with a 20 gives 32020, "-99999" with a 1 gives -31999, and "abc" counts as 0.
TEST_F(BattleRollTest, RollAddsTheDieToTheTotalModifier) {
    const struct {
        int side;
        std::string_view modifier;
        int die;
        std::string_view result;
    } cases[] = {
        {0, "+3", 20, "23"},  {0, "-25", 1, "-24"},      {1, "0", 7, "7"},
        {1, "abc", 12, "12"}, {0, "40000", 20, "32020"}, {1, "-99999", 1, "-31999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifier);
        form().txtTotalMod[c.side].setText(c.modifier);
        // Each side's opponent gets its own value that no roll gives, so none ties.
        form().txtResult[1 - c.side].setText(c.side == 0 ? "100" : "200");
        random.pushFace(c.die);
        form().cmdRoll[c.side].click();
        EXPECT_EQ(form().txtResult[c.side].text(), c.result);
    }
    EXPECT_EQ(random.remaining(), 0U);
}

// The margin is the distance between the results, so -4 against 12 is 16 for Side B. Beyond 10000
// the percentage falls to 0 while the bonus stays at its cap of 5.
TEST_F(BattleRollTest, OutcomeFollowsTheMarginAtEveryRowBoundary) {
    const struct {
        std::string_view a;
        std::string_view b;
        std::int32_t winSide;
        std::string_view winner;
        std::string_view margin;
        std::string_view percentage;
        std::string_view bonus;
    } cases[] = {
        {"2", "0", 0, "Side A", "2", "10", "0"},
        {"3", "0", 0, "Side A", "3", "15", "0"},
        {"0", "4", 1, "Side B", "4", "15", "0"},
        {"0", "5", 1, "Side B", "5", "20", "1"},
        {"6", "0", 0, "Side A", "6", "20", "1"},
        {"7", "0", 0, "Side A", "7", "25", "1"},
        {"8", "0", 0, "Side A", "8", "25", "1"},
        {"9", "0", 0, "Side A", "9", "30", "1"},
        {"10", "0", 0, "Side A", "10", "30", "2"},
        {"11", "0", 0, "Side A", "11", "45", "2"},
        {"13", "0", 0, "Side A", "13", "45", "2"},
        {"14", "0", 0, "Side A", "14", "50", "2"},
        {"-4", "12", 1, "Side B", "16", "50", "3"},
        {"17", "0", 0, "Side A", "17", "65", "3"},
        {"20", "0", 0, "Side A", "20", "65", "4"},
        {"21", "0", 0, "Side A", "21", "75", "4"},
        {"23", "0", 0, "Side A", "23", "75", "4"},
        {"24", "0", 0, "Side A", "24", "85", "4"},
        {"27", "0", 0, "Side A", "27", "85", "5"},
        {"28", "0", 0, "Side A", "28", "90", "5"},
        {"30", "0", 0, "Side A", "30", "90", "5"},
        {"31", "0", 0, "Side A", "31", "100", "5"},
        {"15", "12", 0, "Side A", "3", "15", "0"},
        {"10000", "0", 0, "Side A", "10000", "100", "5"},
        {"-5000", "5001", 1, "Side B", "10001", "0", "5"},
        {"32000", "-31999", 0, "Side A", "63999", "0", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " against " << c.b);
        typeResults(c.a, c.b);
        EXPECT_EQ(form().WinSide, c.winSide);
        EXPECT_EQ(form().lblWinner.caption(), c.winner);
        EXPECT_EQ(form().lblWinBy.caption(), c.margin);
        EXPECT_EQ(form().txtLoserCasualty.text(), c.percentage);
        EXPECT_EQ(form().lblLoserPercent.caption(), std::string(c.percentage) + "%");
        EXPECT_EQ(form().txtCasRollBonus.text(), c.bonus);
        // The numeric fields must agree with the boxes, as both are written from the same result.
        EXPECT_EQ(std::to_string(form().CasRollBonus), c.bonus);
        EXPECT_EQ(std::to_string(form().LC), c.percentage);
    }
}

TEST_F(BattleRollTest, OutcomeSentenceIsShownWrapped) {
    typeResults("15", "12");
    EXPECT_EQ(form().txtBattleResults.textRTF(), wrapped("15% casualties; 50% chance some ground lost."));
    // A margin of 10001 has no sentence, so the text of the previous outcome must be gone from the
    // box.
    typeResults("5001", "-5000");
    EXPECT_EQ(form().txtBattleResults.textRTF(), std::string(RtfHeader) + "}");
}

TEST_F(BattleRollTest, LoserRowsTakeTheOutcomesPercentage) {
    setUnits(0, {1000, 1000});
    setUnits(1, {200, 75, 0, 5, 15, 25, 2000000000, -50});
    // The markers prove that a "0" below was written by the handler and not left from before.
    markLossRows();
    typeResults("11", "0");  // 45 %
    // 45 percent of each count, halves away from zero: 75 gives 33.75 and so 34, 5 gives 2.25 and
    // so 2, and -50 gives -22.5 and so -23.
    const char* expected[] = {"90", "34", "0", "2", "7", "11", "900000000", "-23"};
    for (int row = 0; row < kUnitRows; ++row) {
        EXPECT_EQ(loses(1, row), expected[row]) << row;
        EXPECT_EQ(loses(0, row), "0") << "the victor's rows follow the share shown";
    }

    // Side B has to change first. Typing 0 for Side A while Side B still stands at 0 would tie and
    // ask for a draw that is not queued.
    form().txtResult[1].setText("7");
    markLossRows();
    form().txtResult[0].setText("0");  // Side B wins by 7: 25 %
    EXPECT_EQ(loses(0, 0), "250");
    EXPECT_EQ(loses(0, 2), "0");
    EXPECT_EQ(loses(1, 0), "0");
}

// A tie uses the outcome row for margin 0, 10 percent, and a share of 100, so both sides lose the
// same: 55 soldiers give 5.5 and so 6, and 5 give 0.5 and so 1.
TEST_F(BattleRollTest, TieChargesBothSidesTenPercentAtOnce) {
    setUnits(0, {100, 55});
    setUnits(1, {40, 5});
    form().txtResult[0].setText("7");
    random.push(0.3);  // the share, drawn from 100 to 100
    form().txtResult[1].setText("7");

    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(form().WinSide, 2);
    EXPECT_EQ(form().lblWinner.caption(), "Tie!");
    EXPECT_EQ(form().lblWinBy.caption(), "0");
    EXPECT_EQ(form().txtCasRollBonus.text(), "0");
    EXPECT_EQ(form().LC, 10);
    EXPECT_EQ(form().txtBattleResults.textRTF(), wrapped(BattleOutcome(0).sentence));
    EXPECT_EQ(form().txtVictorDesc.textRTF(), wrapped("Tie!"));
    EXPECT_EQ(form().lblCasRange.caption(), "100");
    EXPECT_EQ(form().txtVictorCasPercent.text(), "100");
    EXPECT_EQ(form().txtVictorCas.text(), "10.0");
    EXPECT_FLOAT_EQ(form().VCFinal, 10.0F);
    EXPECT_EQ(loses(0, 0), "10");
    EXPECT_EQ(loses(0, 1), "6");
    EXPECT_EQ(loses(1, 0), "4");
    EXPECT_EQ(loses(1, 1), "1");
}

// Text that is no number counts as 0, &H marks hexadecimal, and values stop at 32000 either way.
// Halves go to the even number here, unlike in the losses: 12.5 reads as 12 and 13.5 as 14.
TEST_F(BattleRollTest, TypedResultsAreReadAsWholeNumbers) {
    const struct {
        std::string_view text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"1e3", 1000},
        {"&H10", 16},
        {"99999999999", 32000},
        {"-", 0},
        {"12.5", 12},
        {"13.5", 14},
        {"-99999999999", -32000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the last case, held at -32000, ties with Side B and takes a draw. The other cases
        // leave theirs queued, so the queue does not end empty.
        random.push(0.5);  // a share, should the texts tie
        typeResults("1", "-32000");
        form().txtResult[0].setText(c.text);
        EXPECT_EQ(form().ResA, c.value);
        // Side B stays at -32000, so the margin is the value read plus 32000.
        EXPECT_EQ(form().lblWinBy.caption(), decimalText(c.value + 32000));
    }
}

// The label repeats the raw text, while LC and the losses use the number read from it: "12.5"
// shows as 12.5% but charges 12 percent, 24 of 200. The large entry is held at 32000 percent,
// which gives 64000.
TEST_F(BattleRollTest, LoserPercentageTextIsShownAsTypedAndReadAsANumber) {
    const struct {
        std::string_view text;
        std::string_view label;
        std::int32_t lc;
        std::string_view firstRow;  // of 200 soldiers
    } cases[] = {
        {"100", "100%", 100, "200"},
        {"12.5", "12.5%", 12, "24"},
        {"", "%", 0, "0"},
        {"abc", "abc%", 0, "0"},
        {"1e3", "1e3%", 1000, "2000"},
        {"&H10", "&H10%", 16, "32"},
        {"99999999999", "99999999999%", 32000, "64000"},
        {"-", "-%", 0, "0"},
        {"-10", "-10%", -10, "-20"},
    };
    setUnits(1, {200});
    // Makes Side B the loser, whose rows follow the typed percentage.
    typeResults("5", "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        form().txtLoserCasualty.setText(c.text);
        EXPECT_EQ(form().lblLoserPercent.caption(), c.label);
        EXPECT_EQ(form().LC, c.lc);
        EXPECT_EQ(loses(1, 0), c.firstRow);
        EXPECT_EQ(loses(1, 1), "0");
    }
}

TEST_F(BattleRollTest, LoserPercentageOfAnyLengthKeepsItsWholeTextBeforeTheSign) {
    setUnits(1, {200});
    typeResults("5", "0");
    // Lengths on either side of what the caption holds without the heap.
    for (const std::size_t zeros : {27U, 28U, 29U, 30U, 200U}) {
        // The texts are 30 to 33 and 203 characters long, one more with the sign. The added zeros
        // leave the value at 12, so the losses stay at 24.
        const std::string text = "12." + std::string(zeros, '0');
        SCOPED_TRACE(text.size());
        form().txtLoserCasualty.setText(text);
        EXPECT_EQ(form().lblLoserPercent.caption(), text + "%");
        EXPECT_EQ(form().LC, 12);
        EXPECT_EQ(loses(1, 0), "24");
    }
}

TEST_F(BattleRollTest, RollAllPlaysAWholeBattle) {
    setUnits(0, {100});
    setUnits(1, {200});
    // Both boxes start checked so that the clearing by Roll All can be seen.
    form().chkPlus5.setChecked(true);
    form().chkMinus5.setChecked(true);
    form().txtTotalMod[0].setText("+2");
    random.pushFace(13);  // Side A: 15
    random.pushFace(12);  // Side B: 12, so 15 % and no bonus
    random.pushFace(10);  // the victor's roll: 10 to 60
    // The range 10 to 60 holds 51 values; the middle of slot 27 gives 10 + 27 = 37.
    random.push((37 - 10 + 0.5) / 51);
    markLossRows();

    form().cmdRollAll.click();
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_FALSE(form().chkPlus5.checked());
    EXPECT_FALSE(form().chkMinus5.checked());
    EXPECT_EQ(form().txtResult[0].text(), "15");
    EXPECT_EQ(form().txtResult[1].text(), "12");
    EXPECT_EQ(form().lblWinner.caption(), "Side A");
    EXPECT_EQ(form().LC, 15);
    EXPECT_EQ(form().txtVictorCasRoll.text(), "10");
    EXPECT_EQ(form().lblCasRange.caption(), "10 to 60");
    EXPECT_EQ(form().txtVictorCasPercent.text(), "37");
    // 37 percent of the loser's 15 percent is 5.55. The box shows one decimal, and 100 soldiers at
    // that rate lose 6.
    EXPECT_FLOAT_EQ(form().VCFinal, 5.55F);
    EXPECT_EQ(form().txtVictorCas.text(), "5.6");
    EXPECT_EQ(loses(1, 0), "30");
    EXPECT_EQ(loses(0, 0), "6");
    for (const TextBox& row : form().txtLoses) {
        EXPECT_NE(row.text(), "x") << "every row holds this battle's losses";
    }

    // Once Roll All is done, a typed result of another margin has no share yet.
    form().txtResult[1].setText("4");  // Side A by 11: 45 %
    // 15 against 4 is a margin of 11, so 45 percent of 200 soldiers are lost. The 37 belonged to
    // the previous margin and is reset, which takes Side A's losses back to 0.
    EXPECT_EQ(loses(1, 0), "90");
    EXPECT_EQ(form().txtVictorCasPercent.text(), "0");
    EXPECT_EQ(form().txtVictorCas.text(), "0");
    EXPECT_EQ(loses(0, 0), "0");
}

TEST_F(BattleRollTest, SingleRollsLeaveTheCheckBoxesAlone) {
    form().chkMinus5.setChecked(true);
    // Keeps the opponent far below whatever the die gives, so the click cannot tie and needs one
    // draw only.
    form().txtResult[1].setText("-32000");
    random.pushFace(5);
    form().cmdRoll[0].click();
    EXPECT_TRUE(form().chkMinus5.checked());
}

}  // namespace
}  // namespace haldrim::test
