/*
 * Pins the battle rules that need no form: dice, outcome rows, unit losses and the victor's
 * casualty table. Rolls take their fractions from a queue in the order pushed, while the table
 * functions get plain numbers and return a row's figures with a sentence and a rich document. The
 * sentence carries raw RTF control words and the document carries the same content as runs, so the
 * two are compared through RtfWrap and rtfText. Many cases sit on either side of a row's limit,
 * where an off-by-one would show.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "battle/BattleRules.h"
#include "core/Random.h"
#include "core/RtfWriter.h"

namespace haldrim::test {
namespace {

// Factors at the ends of the 32-bit range. Even the square of the maximum, about 4.6e18, fits a
// signed 64-bit product, so losses can be clamped after the multiplication.
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

TEST(RtfWrapTest, HeaderAndTextAreJoinedUnescaped) {
    EXPECT_EQ(RtfHeader.size(), 155U);
    EXPECT_EQ(RtfHeader.substr(0, 10), "{\\rtf1\\ans");
    EXPECT_EQ(RtfHeader.back(), ' ');
    // Control words and braces pass through as they are, and the wrapper adds just the one closing
    // brace. Text that must show a literal brace or backslash has to be escaped before it gets
    // here.
    EXPECT_EQ(RtfWrap("\\b1 Bold\\b0\\par {x}"), std::string(RtfHeader) + "\\b1 Bold\\b0\\par {x}}");
    EXPECT_EQ(RtfWrap(""), std::string(RtfHeader) + "}");
}

// A d20 is floor(r * 20) + 1: 0.0499 gives 0.998 and so face 1, 0.05 gives exactly 1 and so face
// 2, and 0.999999 gives 19.99998 and so face 20.
TEST(RollTest, DieAndRangeTakeTheFloorOfTheDraw) {
    ScriptedRandom random;
    for (const double r : {0.0, 0.0499, 0.05, 0.5, 0.999999}) {
        random.push(r);
    }
    EXPECT_EQ(RollD20(random), 1);
    EXPECT_EQ(RollD20(random), 1);
    EXPECT_EQ(RollD20(random), 2);
    EXPECT_EQ(RollD20(random), 11);
    EXPECT_EQ(RollD20(random), 20);

    random.push(0.0);
    random.push(0.999999);
    random.push(0.5);
    // The range includes both ends, so its width is 80 - 20 + 1 = 61: 0.999999 * 61 floors to 60
    // and gives 80. With equal ends the width is 1 and the draw cannot change the result.
    EXPECT_EQ(RollRange(random, 20, 80), 20);
    EXPECT_EQ(RollRange(random, 20, 80), 80);
    EXPECT_EQ(RollRange(random, 100, 100), 100);
}

TEST(RollTest, RangeDrawsEveryValueWithEqualChance) {
    ScriptedRandom random;
    constexpr int kWidth = 61;
    for (int k = 0; k < kWidth; ++k) {
        // The middle of the k-th of 61 equal slots, which keeps the draw clear of rounding at a
        // slot's edge: k = 0 must give 20 and k = 60 must give 80.
        random.push((k + 0.5) / kWidth);
    }
    std::set<std::int32_t> drawn;
    for (int k = 0; k < kWidth; ++k) {
        drawn.insert(RollRange(random, 20, 80));
    }
    // 61 different values with 20 as the lowest and 80 as the highest leave no gap, so each slot
    // hit its own number.
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kWidth));
    EXPECT_EQ(*drawn.begin(), 20);
    EXPECT_EQ(*drawn.rbegin(), 80);
}

// A row is picked by the margin alone. Past 10000 the table ends, and the result is 0 percent with
// an empty sentence instead of the total defeat that starts at 31.
TEST(BattleOutcomeTest, MarginsSelectTheirRowAtEveryBoundary) {
    const struct {
        std::int32_t margin;
        std::int16_t percentage;
        std::string_view opening;
    } cases[] = {
        {0, 10, "After a foray"},
        {1, 10, "10% casualties"},
        {2, 10, "10% casualties"},
        {3, 15, "15% casualties"},
        {4, 15, "15% casualties"},
        {5, 20, "20% casualties"},
        {6, 20, "20% casualties"},
        {7, 25, "25% casualties"},
        {8, 25, "25% casualties"},
        {9, 30, "30% casualties"},
        {10, 30, "30% casualties"},
        {11, 45, "45% casualties"},
        {13, 45, "45% casualties"},
        {14, 50, "50% casualties"},
        {16, 50, "50% casualties"},
        {17, 65, "65% casualties"},
        {20, 65, "65% casualties"},
        {21, 75, "75% casualties"},
        {23, 75, "75% casualties"},
        {24, 85, "85% casualties"},
        {27, 85, "85% casualties"},
        {28, 90, "90% casualties"},
        {30, 90, "90% casualties"},
        {31, 100, "Victor has totally"},
        {10000, 100, "Victor has totally"},
        {10001, 0, ""},
        {64000, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margin);
        const BattleOutcomeResult outcome = BattleOutcome(c.margin);
        EXPECT_EQ(outcome.percentage, c.percentage);
        EXPECT_EQ(outcome.sentence.substr(0, c.opening.size()), c.opening);
        // An empty opening matches the start of whatever sentence comes back, so the check above
        // proves nothing beyond the table; this one requires the sentence itself to be empty
        // there.
        EXPECT_EQ(outcome.sentence.empty(), c.opening.empty());
        EXPECT_EQ(rtfText(*outcome.document), RtfWrap(outcome.sentence));
    }
}

// Double blanks, a trailing blank and the missing blank in "will(DC" are part of the expected
// text, so tidying a sentence fails here.
TEST(BattleOutcomeTest, SentencesKeepEveryBlank) {
    EXPECT_EQ(BattleOutcome(0).sentence,
              "After a foray, both sides simultaneously disengage to regroup.  Both sides suffer 10% "
              "casualties with no ground lost.");
    EXPECT_EQ(BattleOutcome(3).sentence, "15% casualties; 50% chance some ground lost.");
    EXPECT_EQ(BattleOutcome(31).sentence,
              "Victor has totally destroyed his opponent; there are few survivors. Prisoners or worm food? ");
    EXPECT_NE(BattleOutcome(14).sentence.find("taken by victor;  Army scatters unless a save versus will(DC "
                                              "12) modified by surviving commander's CHR is successful.  If"),
              std::string_view::npos);
    // Beyond the table there is still a document to dereference; it renders as the header and the
    // closing brace with nothing between.
    EXPECT_EQ(rtfText(*BattleOutcome(10001).document), std::string(RtfHeader) + "}");
}

// The bonus is the margin divided by 5 without its remainder, capped at 5: 14 gives 2, 24 gives 4,
// and 100 would give 20 but stays at 5. It keeps its cap even for margins that the outcome table
// no longer covers.
TEST(BattleOutcomeTest, CasualtyRollBonusGrowsEveryFivePointsUpToFive) {
    const struct {
        std::int32_t margin;
        std::int32_t bonus;
    } cases[] = {{0, 0},  {4, 0},  {5, 1},  {9, 1},  {10, 2},  {14, 2},   {15, 3},
                 {19, 3}, {20, 4}, {24, 4}, {25, 5}, {100, 5}, {64000, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(CasualtyRollBonus(c.margin), c.bonus) << c.margin;
    }
}

// Losses are count * percentage / 100. Halves move away from zero, not to the even number: 250 at
// 1 percent is 2.5 and gives 3, and -150 at 1 percent is -1.5 and gives -2. Results past
// kLongLimit in either direction are held at it.
TEST(UnitLossesTest, HalvesRoundAwayFromZeroAndExtremesClamp) {
    const struct {
        std::int32_t count;
        std::int32_t percentage;
        std::int32_t losses;
    } cases[] = {
        {50, 1, 1},
        {150, 1, 2},
        {250, 1, 3},
        {49, 1, 0},
        {5, 10, 1},
        {15, 10, 2},
        {25, 10, 3},
        {200, 45, 90},
        {75, 45, 34},
        {0, 45, 0},
        {-50, 1, -1},
        {-150, 1, -2},
        {49, -1, 0},
        {51, -1, -1},
        {21474837, 100, 21474837},  // the product leaves the 32-bit range
        {2000000000, 100, 2000000000},
        {2000000000, 32000, kLongLimit},
        {-2000000000, 32000, -kLongLimit},
        {kInt32Min, -32000, kLongLimit},
        {kInt32Max, kInt32Max, kLongLimit},
        {2000000001, 100, kLongLimit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitLosses(c.count, c.percentage), c.losses) << c.count << " at " << c.percentage;
    }
}

// The natural die is the total less the bonus: 3 - 2 = 1 picks row 1, and -2 - (-3) = 1 with the
// -5 box picks row 2. Only when that is neither 1 nor 20 does the total decide, so 22 with bonus
// 10 is a natural 12 and reaches row 11 through the +5 box.
TEST(VictorCasualtyTableTest, FirstMatchingRowWins) {
    const struct {
        std::int32_t total;
        std::int32_t bonus;
        bool plus5;
        bool minus5;
        int row;
        std::int32_t min;
        std::int32_t max;
        SecondRoll check;
    } cases[] = {
        // Naturals come before totals.
        {3, 2, false, false, 1, 100, 100, SecondRoll::Minus5},
        {-2, -3, false, true, 2, 110, 110, SecondRoll::Minus5},
        {25, 5, false, false, 3, 2, 2, SecondRoll::Plus5},
        {30, 10, true, false, 4, 0, 0, SecondRoll::Plus5},
        // A natural one with the other box checked is still a first one.
        {6, 5, true, false, 1, 100, 100, SecondRoll::Minus5},
        // Penalised and plain totals.
        {0, -3, false, true, 5, 100, 100, SecondRoll::None},
        {-999, -3, false, true, 5, 100, 100, SecondRoll::None},
        {1, 5, false, false, 6, 90, 90, SecondRoll::None},
        {0, 0, false, false, 6, 90, 90, SecondRoll::None},
        {-999, 0, false, false, 6, 90, 90, SecondRoll::None},
        {7, -3, false, true, 8, 10, 60, SecondRoll::None},
        {2, 0, false, false, 7, 20, 80, SecondRoll::None},
        {5, 0, false, false, 7, 20, 80, SecondRoll::None},
        {6, 0, false, false, 8, 10, 60, SecondRoll::None},
        {11, 0, false, false, 8, 10, 60, SecondRoll::None},
        {12, 0, false, false, 9, 10, 30, SecondRoll::None},
        {15, 0, false, false, 9, 10, 30, SecondRoll::None},
        {16, 0, false, false, 10, 5, 20, SecondRoll::None},
        {19, 0, false, false, 10, 5, 20, SecondRoll::None},
        {22, 10, true, false, 11, 2, 2, SecondRoll::None},
        {999, 10, true, false, 11, 2, 2, SecondRoll::None},
        {21, 0, false, false, 12, 5, 5, SecondRoll::None},
        {999, 0, false, false, 12, 5, 5, SecondRoll::None},
        // Beyond the table.
        {1000, 0, false, false, 13, 0, 0, SecondRoll::None},
        {-1000, 0, false, true, 13, 0, 0, SecondRoll::None},
        // Typed extremes: the natural die is the exact difference.
        {32000, -32005, false, true, 13, 0, 0, SecondRoll::None},
        {-32000, 32005, true, false, 13, 0, 0, SecondRoll::None},
        {-31999, -32000, false, false, 1, 100, 100, SecondRoll::Minus5},
        {32000, 31980, false, false, 3, 2, 2, SecondRoll::Plus5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "total " << c.total << " bonus " << c.bonus);
        const VictorCasualtyResult result = VictorCasualtyTable(c.total, c.bonus, c.plus5, c.minus5);
        EXPECT_EQ(result.row, c.row);
        // Row 13 sets no range. The zeros listed for it are placeholders and are not compared.
        EXPECT_EQ(result.setsRange, c.row != 13);
        if (result.setsRange) {
            EXPECT_EQ(result.min, c.min);
            EXPECT_EQ(result.max, c.max);
        }
        // Natural ones ask for a second roll at -5 and natural twenties for one at +5; the rows
        // chosen by total ask for none.
        EXPECT_EQ(result.check, c.check);
        EXPECT_EQ(rtfText(*result.document), RtfWrap(result.sentence));
    }
}

TEST(VictorCasualtyTableTest, SentencesKeepTheirBlanksAndControlWords) {
    EXPECT_EQ(VictorCasualtyTable(1, 0, false, false).sentence.substr(0, 40),
              "Roll again with -5 penalty.  If the resu");
    EXPECT_EQ(VictorCasualtyTable(20, 0, false, false).sentence.substr(0, 36),
              "Roll again with +5 bonus.  If the re");
    // -4 less the bonus of -5 is a natural 1, and the checked -5 box makes it the second in a row.
    EXPECT_EQ(VictorCasualtyTable(-4, -5, false, true).sentence.substr(0, 38),
              "\\b1 Consecutive Natural Ones!\\b0\\par I");
    EXPECT_EQ(VictorCasualtyTable(25, 5, true, false).sentence.substr(0, 42),
              "\\b1 Consecutive Natural Twenties!\\b0\\par I");
    // 25 with bonus 0 is a natural 25, not a 20, so the total decides; the +5 box alone separates
    // this sentence from the next one.
    EXPECT_EQ(VictorCasualtyTable(25, 0, true, false).sentence,
              "If the result is again 20 or above, the victor suffers 2% of loser's casualty percentage. ");
    EXPECT_EQ(VictorCasualtyTable(25, 0, false, false).sentence, "5% of loser's casualty percentage. ");
    EXPECT_EQ(rtfText(*VictorCasualtyTable(1000, 0, false, false).document), std::string(RtfHeader) + "}");
}

TEST(VictorCasualtyTableTest, ConsecutiveNaturalsShowABoldHeadingAndAParagraph) {
    const struct {
        VictorCasualtyResult result;
        std::string_view heading;
        std::string_view text;
    } cases[] = {
        {VictorCasualtyTable(-4, -5, false, true), "Consecutive Natural Ones!",
         "If this result is due to consecutive natural ones, the victor loses 110 % of the loser's "
         "percentage, "
         "and there is a 75% chance a commander (NPC) has been lost."},
        {VictorCasualtyTable(25, 5, true, false), "Consecutive Natural Twenties!",
         "If this result is due to consecutive natural twenties the victor suffers no casualties and "
         "receives "
         "a +1 modifier to next combat roll within three days."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // The blank after \b1 ends the control word and is not shown, so the document's heading
        // run starts directly with its first letter.
        EXPECT_EQ(c.result.sentence, "\\b1 " + std::string(c.heading) + "\\b0\\par " + std::string(c.text));
        // Built by hand so that the comparison covers the bold flag and the paragraph break as
        // structure, apart from the rendered RTF.
        RichDocument expected;
        expected.appendText(c.heading, true);
        expected.startParagraph();
        expected.appendText(c.text, false);
        EXPECT_EQ(*c.result.document, expected);
    }
}

TEST(VictorCasualtyTableTest, OtherSentencesAreOnePlainParagraph) {
    for (const std::int32_t total : {1, -999, 3, 10, 14, 18, 25, 999}) {
        // The -5 box is set for -999 alone, which moves that total from row 6 to row 5.
        const VictorCasualtyResult result = VictorCasualtyTable(total, 0, false, total == -999);
        SCOPED_TRACE(result.row);
        // These two must stop the test on failure, because the next line indexes the first
        // paragraph and its first run.
        ASSERT_EQ(result.document->paragraphs.size(), 1U);
        ASSERT_EQ(result.document->paragraphs[0].runs.size(), 1U);
        EXPECT_EQ(result.document->paragraphs[0].runs[0], (RichRun{std::string(result.sentence), false}));
    }
    EXPECT_EQ(*BattleOutcome(3).document, *descriptionDocument({}, BattleOutcome(3).sentence));
}

}  // namespace
}  // namespace haldrim::test
