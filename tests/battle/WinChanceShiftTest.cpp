#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "battle/WinChanceShift.h"

namespace haldrim::test {
namespace {

using Reach = WinChanceShift::Reach;

struct ShiftCase {
    const char* totalA;
    const char* totalB;
    int side;
    double target;
    std::int32_t limit;
    Reach reach;
    std::int32_t shift;
};

// By hand: a side ahead by d wins unless the other's d20 beats its own by d
// or more, which (20 - d)(21 - d) / 2 of the 400 pairs do. So at d = 0 it
// wins 190 pairs (47.5 %) and at d = 1 210 (52.5 %); 75 % first at d = 7
// (91 pairs lose), 90 % at d = 12 (36), 99 % at d = 18 (3).
constexpr ShiftCase kCases[] = {
    {"0", "0", 0, 0.50, 100, Reach::Found, 1},
    {"0", "0", 0, 0.75, 100, Reach::Found, 7},
    {"0", "0", 0, 0.90, 100, Reach::Found, 12},
    {"0", "0", 0, 0.99, 100, Reach::Found, 18},
    {"0", "0", 1, 0.99, 100, Reach::Found, 18},
    {"+5", "+5", 1, 0.75, 100, Reach::Found, 7},
    {"3", "0", 0, 0.50, 100, Reach::Found, -2},
    {"3", "0", 0, 0.90, 100, Reach::Found, 9},
    {"12", "3", 1, 0.50, 100, Reach::Found, 10},
    {"12", "3", 1, 0.99, 100, Reach::Found, 27},
    {"-5", "8", 0, 0.75, 100, Reach::Found, 20},
    // A certain win at d = 20 already; one less and a pair of 1 and 20 ties.
    {"19", "0", 0, 0.99, 100, Reach::Found, -1},
    {"40", "-40", 0, 0.50, 100, Reach::Found, -79},
    {"40", "-40", 0, 0.50, 20, Reach::LimitStill, -20},
    {"40", "-40", 1, 0.50, 20, Reach::Unreachable, 20},
    // Typed texts read as Roll All reads them.
    {"abc", "", 0, 0.50, 100, Reach::Found, 1},
    {"1e3", "990", 0, 0.50, 100, Reach::Found, -9},
    {"&H10", "16", 1, 0.50, 100, Reach::Found, 1},
    // Both totals at the top of the range: every battle ties, however A's grows.
    {"99999999999", "99999999999", 0, 0.50, 100, Reach::Unreachable, 100},
};

BattleSetup setupOf(const char* totalA, const char* totalB) {
    BattleSetup setup;
    setup.totalA = totalA;
    setup.totalB = totalB;
    return setup;
}

// The shifts found together, each against the same found alone.
template <typename Alone>
void expectTogetherAsAlone(const std::array<WinChanceShift, kWinChanceTargets.size()>& together, Alone alone,
                           const std::string& what) {
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        const WinChanceShift single = alone(kWinChanceTargets[i]);
        EXPECT_EQ(together[i].reach, single.reach) << what << " target " << i;
        EXPECT_EQ(together[i].shift, single.shift) << what << " target " << i;
    }
}

class WinChanceShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(WinChanceShiftTest, FindsTheLeastShiftThatWinsThatOften) {
    const ShiftCase& c = GetParam();
    BattleSetup setup;
    setup.totalA = c.totalA;
    setup.totalB = c.totalB;
    const WinChanceShift found = winChanceShift(setup, c.side, c.target, c.limit);
    EXPECT_EQ(found.reach, c.reach);
    EXPECT_EQ(found.shift, c.shift);
    if (found.reach == Reach::Found) {
        const auto chance = [&](std::int32_t shift) {
            const ExactOdds odds = exactOdds(shiftedTotal(setup, c.side, shift));
            return c.side == 0 ? odds.winA : odds.winB;
        };
        EXPECT_GE(chance(found.shift), c.target);
        EXPECT_LT(chance(found.shift - 1), c.target);
    }
}

INSTANTIATE_TEST_SUITE_P(Totals, WinChanceShiftTest, ::testing::ValuesIn(kCases));

TEST(WinChanceShiftsTest, FoundTogetherTheyEqualEachFoundAlone) {
    for (const ShiftCase& c : kCases) {
        const BattleSetup setup = setupOf(c.totalA, c.totalB);
        expectTogetherAsAlone(
            winChanceShifts(setup, c.side, c.limit),
            [&](double target) { return winChanceShift(setup, c.side, target, c.limit); },
            std::string(c.totalA) + " " + c.totalB);
    }
}

struct WholeRangeCase {
    const char* totalA;
    const char* totalB;
    int side;
    double target;
    Reach reach;
    std::int32_t shift;
};

// Without a limit every total the box reads is searched, from -32000 to
// 32000. A result reads clamped to that range too: a total of 32000 beats
// one of 31990 only where the other's die shows 9 or less (45 %), and
// 31987 first wins a quarter, 108 of the 400 pairs, where 31986 wins 99.
constexpr WholeRangeCase kWholeRangeCases[] = {
    {"100", "0", 1, 0.50, Reach::Found, 101},
    {"100", "0", 1, 0.99, Reach::Found, 118},
    {"100", "0", 0, 0.50, Reach::Found, -99},
    {"-32000", "32000", 0, 0.50, Reach::Unreachable, 64000},
    {"0", "31990", 0, 0.50, Reach::Unreachable, 32000},
    {"0", "31990", 0, 0.25, Reach::Found, 31987},
    {"0", "31970", 0, 0.50, Reach::Found, 31971},
    {"abc", "99999", 0, 0.10, Reach::Unreachable, 32000},
    // Only a chance below even odds holds at the lowest total.
    {"5", "-32000", 0, 0.25, Reach::LimitStill, -32005},
};

TEST(WinChanceShiftWholeRangeTest, SearchesEveryTotalTheBoxReads) {
    for (const WholeRangeCase& c : kWholeRangeCases) {
        const BattleSetup setup = setupOf(c.totalA, c.totalB);
        const WinChanceShift found = winChanceShift(setup, c.side, c.target);
        EXPECT_EQ(found.reach, c.reach) << c.totalA << " " << c.totalB << " " << c.target;
        EXPECT_EQ(found.shift, c.shift) << c.totalA << " " << c.totalB << " " << c.target;
        expectTogetherAsAlone(
            winChanceShifts(setup, c.side),
            [&](double target) { return winChanceShift(setup, c.side, target); },
            std::string(c.totalA) + " " + c.totalB);
    }
}

// Within +-100 both searches find the same shift.
TEST(WinChanceShiftWholeRangeTest, AgreesWithTheLimitedSearchWhereThatFindsTheShift) {
    for (const ShiftCase& c : kCases) {
        const BattleSetup setup = setupOf(c.totalA, c.totalB);
        const WinChanceShift limited = winChanceShift(setup, c.side, c.target, c.limit);
        if (limited.reach == Reach::Found) {
            const WinChanceShift whole = winChanceShift(setup, c.side, c.target);
            EXPECT_EQ(whole.reach, Reach::Found) << c.totalA << " " << c.totalB;
            EXPECT_EQ(whole.shift, limited.shift) << c.totalA << " " << c.totalB;
        }
    }
}

// The outcomes' chances alone are those of the whole walk.
TEST(WinChancesTest, AreThoseOfTheExactOdds) {
    for (const auto& [a, b] :
         {std::pair{"0", "0"}, {"3", "0"}, {"-5", "8"}, {"19", "0"}, {"31990", "32000"}}) {
        const BattleSetup setup = setupOf(a, b);
        const ExactOdds odds = exactOdds(setup);
        const WinChances chances = winChances(setup);
        EXPECT_EQ(chances.winA, odds.winA) << a << " " << b;
        EXPECT_EQ(chances.winB, odds.winB) << a << " " << b;
        EXPECT_EQ(chances.tie, odds.tie) << a << " " << b;
    }
}

TEST(ShiftedTotalTest, MovesOnlyThatSidesTotalAsTheHandlersReadIt) {
    BattleSetup setup;
    setup.totalA = " 7x";
    setup.totalB = "abc";
    setup.lastResultB = "12";
    const BattleSetup shiftedA = shiftedTotal(setup, 0, -10);
    EXPECT_EQ(shiftedA.totalA, "-3");
    EXPECT_EQ(shiftedA.totalB, "abc");
    EXPECT_EQ(shiftedA.lastResultB, "12");
    EXPECT_EQ(shiftedTotal(setup, 1, 4).totalB, "+4");
    EXPECT_EQ(shiftedTotal(setup, 1, 0).totalA, " 7x");
}

}  // namespace
}  // namespace haldrim::test
