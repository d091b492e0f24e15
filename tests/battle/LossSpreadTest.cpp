#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "battle/ExactOdds.h"
#include "battle/LossSpread.h"

namespace haldrim::test {
namespace {

// Soldiers 0, 10, 10 and 30, one path each.
LossSpread fourPaths() {
    return {{{0, 1}, {10, 2}, {30, 1}}, 4, LossStep::Soldier};
}

TEST(LossSpreadTest, HandCountedChancesOfFourPaths) {
    const LossSpread spread = fourPaths();
    struct Case {
        std::int64_t soldiers;
        double atLeast;
        double atMost;
        double moreThan;
    };
    for (const Case& c : {Case{-1, 1.0, 0.0, 1.0}, Case{0, 1.0, 0.25, 0.75}, Case{5, 0.75, 0.25, 0.75},
                          Case{10, 0.75, 0.75, 0.25}, Case{29, 0.25, 0.75, 0.25}, Case{30, 0.25, 1.0, 0.0},
                          Case{31, 0.0, 1.0, 0.0}}) {
        EXPECT_EQ(spread.atLeast(c.soldiers), c.atLeast) << c.soldiers;
        EXPECT_EQ(spread.atMost(c.soldiers), c.atMost) << c.soldiers;
        EXPECT_EQ(spread.moreThan(c.soldiers), c.moreThan) << c.soldiers;
    }
    // Mean 12.5; squared distances 156.25, 6.25, 6.25, 306.25 average 118.75.
    EXPECT_EQ(spread.mean(), 12.5);
    EXPECT_DOUBLE_EQ(spread.standardDeviation(), std::sqrt(118.75));
}

// The least value whose chance of not being exceeded reaches the share: a
// quarter at 0 is the 25th percentile exactly, and the 26th is 10.
TEST(LossSpreadTest, APercentileIsTheLeastValueThatReachesItsShare) {
    const LossSpread spread = fourPaths();
    for (const auto& [percent, soldiers] :
         {std::pair{0, 0}, {10, 0}, {25, 0}, {26, 10}, {50, 10}, {75, 10}, {76, 30}, {90, 30}, {100, 30}}) {
        EXPECT_EQ(spread.percentile(percent), soldiers) << percent;
    }
}

// Three paths: a half lies between two counts, so the median is the second
// value, and 2 of 3 paths reach 66 % but not 67 %.
TEST(LossSpreadTest, ShareOfPathsThatDoNotDivideEvenlyRoundUp) {
    const LossSpread spread({{1, 1}, {2, 1}, {3, 1}}, 3, LossStep::Soldier);
    EXPECT_EQ(spread.percentile(33), 1);
    EXPECT_EQ(spread.percentile(34), 2);
    EXPECT_EQ(spread.percentile(50), 2);
    EXPECT_EQ(spread.percentile(66), 2);
    EXPECT_EQ(spread.percentile(67), 3);
}

// Counts near the top of 64 bits, where paths x percent would overflow.
TEST(LossSpreadTest, PercentilesOfHugeCountsNeedNoWiderProducts) {
    constexpr std::int64_t kHalf = 4'000'000'000'000'000'001;
    const LossSpread spread({{0, kHalf}, {7, kHalf - 2}}, 2 * kHalf - 2, LossStep::Soldier);
    EXPECT_EQ(spread.percentile(50), 0);
    const LossSpread less({{0, kHalf - 2}, {7, kHalf}}, 2 * kHalf - 2, LossStep::Soldier);
    EXPECT_EQ(less.percentile(50), 7);
}

// Totals 40 and -40: Side A always wins by 61 to 99, so Side B always loses
// all its soldiers: every percentile is the whole unit, and nothing spreads.
TEST(LossSpreadTest, ACertainLossHasNoSpread) {
    BattleSetup setup;
    setup.totalA = "40";
    setup.totalB = "-40";
    setup.unitsB = {150, 33};
    const ExactOdds odds = exactOdds(setup);
    const LossSpread casualties = casualtySpread(odds, 1);
    EXPECT_EQ(casualties.percentile(10), 10000);
    EXPECT_EQ(casualties.value(casualties.percentile(90)), 100.0);
    EXPECT_EQ(casualties.standardDeviation(), 0.0);
    EXPECT_EQ(casualties.moreThan(9999), 1.0);
    EXPECT_EQ(casualties.moreThan(10000), 0.0);
    const LossSpread unit = unitLossSpread(odds, 1, 33);
    EXPECT_EQ(unit.percentile(50), 33);
    EXPECT_EQ(unit.atLeast(33), 1.0);
    const LossSpread all = sideLossSpread(odds, 1, setup.unitsB);
    EXPECT_EQ(all.percentile(10), 183);
    EXPECT_EQ(all.atMost(182), 0.0);
}

// Even totals and armies: nothing tells the sides apart.
TEST(LossSpreadTest, EvenTotalsSpreadBothSidesAlike) {
    BattleSetup setup;
    setup.totalA = "0";
    setup.totalB = "0";
    setup.unitsA = {100};
    setup.unitsB = {100};
    const ExactOdds odds = exactOdds(setup);
    const LossSpread a = casualtySpread(odds, 0);
    const LossSpread b = casualtySpread(odds, 1);
    EXPECT_EQ(a.counts(), b.counts());
    for (const std::int32_t percent : {10, 50, 90}) {
        EXPECT_EQ(a.percentile(percent), b.percentile(percent)) << percent;
    }
    EXPECT_EQ(unitLossSpread(odds, 0, 100).counts(), unitLossSpread(odds, 1, 100).counts());
}

}  // namespace
}  // namespace haldrim::test
