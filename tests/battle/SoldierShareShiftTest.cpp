#include <array>
#include <cstdint>
#include <gtest/gtest.h>

#include "battle/SoldierShareShift.h"

namespace haldrim::test {
namespace {

using Units = std::array<std::int32_t, kUnitRows>;

// A unit grows by its soldiers times the share, halves rounded up; a unit
// without soldiers has nothing to grow.
TEST(GrownUnitsTest, EachUnitGrowsByItsShareRoundedHalfUp) {
    const Units units{10, 3, 0, -4, 1, 2000000000, 7, 100};
    EXPECT_EQ(grownUnits(units, 25), (Units{13, 4, 0, -4, 1, 2000000000, 9, 125}));
    EXPECT_EQ(grownUnits(units, -25), (Units{8, 2, 0, -4, 1, 1500000000, 5, 75}));
    EXPECT_EQ(grownUnits(units, 0), units);
    EXPECT_EQ(grownUnits(units, -100), (Units{0, 0, 0, -4, 0, 0, 0, 0}));
    EXPECT_EQ(grownUnits(units, 150), (Units{25, 8, 0, -4, 3, 2000000000, 18, 250}));
    // Far beyond what 64 bits multiply, every unit stops at the most a count holds.
    EXPECT_EQ(grownUnits(units, kMostSoldierSharePercent),
              (Units{2000000000, 2000000000, 0, -4, 2000000000, 2000000000, 2000000000, 2000000000}));
}

struct ShareCase {
    const char* what;
    const char* totalA;
    const char* totalB;
    Units unitsA;
    Units unitsB;
    std::array<SoldierShare, kWinChanceTargets.size()> shares;
};

// By hand: from even totals a side needs +1 for 50 %, +7 for 75 %, +12 for
// 90 % and +18 for 99 % (as the shifts of the totals find), and the troop
// ratio bonus, 2 x ratio - 2 rounded down, gives +1 from 1.5:1, +7 from
// 4.5:1, +12 from 7:1 and +18 from 10:1.
const ShareCase kShareCases[] = {
    {"even armies",
     "0",
     "0",
     {100},
     {100},
     {{{true, 50, 50}, {true, 350, 350}, {true, 600, 600}, {true, 900, 900}}}},
    // Two units grow together: 60 and 40 by 50 % are 90 and 60.
    {"two units",
     "0",
     "0",
     {60, 40},
     {100},
     {{{true, 50, 50}, {true, 350, 350}, {true, 600, 600}, {true, 900, 900}}}},
    // A total 3 ahead may give Side B a bonus of +2, which Side B's 100
    // soldiers get against 41 of Side A's but not against 40.
    {"ahead by three",
     "3",
     "0",
     {100},
     {100},
     {{{true, -59, -59}, {true, 200, 200}, {true, 450, 450}, {true, 750, 750}}}},
    // 40 ahead, Side A wins even with no soldiers left and Side B's +20.
    {"far ahead",
     "40",
     "0",
     {100},
     {100},
     {{{true, -100, -100}, {true, -100, -100}, {true, -100, -100}, {true, -100, -100}}}},
    // 30 behind, not even the whole bonus of +20 gets Side A to even odds.
    {"far behind", "0", "30", {100}, {100}, {{{}, {}, {}, {}}}},
    // Side B outnumbers Side A three to one, for +4 that the totals already
    // hold. 31 soldiers (+2 %) bring it down to +3 and Side A leads by one;
    // past 60 it is gone, and Side A's own bonus is +3 from 225 (+649 %),
    // +8 from 450 and +14 from 720.
    {"outnumbered",
     "0",
     "0",
     {30},
     {90},
     {{{true, 2, 1}, {true, 649, 195}, {true, 1399, 420}, {true, 2299, 690}}}},
};

TEST(SoldierSharesTest, FindTheLeastShareForEachChance) {
    for (const ShareCase& c : kShareCases) {
        BattleSetup setup;
        setup.totalA = c.totalA;
        setup.totalB = c.totalB;
        setup.unitsA = c.unitsA;
        setup.unitsB = c.unitsB;
        const auto shares = soldierShares(setup, 0);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i].found, c.shares[i].found) << c.what << " target " << i;
            EXPECT_EQ(shares[i].percent, c.shares[i].percent) << c.what << " target " << i;
            EXPECT_EQ(shares[i].soldiers, c.shares[i].soldiers) << c.what << " target " << i;
        }
    }
}

// Side B's line grows Side B's units and moves Side A's bonus.
TEST(SoldierSharesTest, SideBGrowsItsOwnUnits) {
    BattleSetup setup;
    setup.totalA = "0";
    setup.totalB = "0";
    setup.unitsA = {100};
    setup.unitsB = {100};
    const auto shares = soldierShares(setup, 1);
    EXPECT_EQ(shares[0].percent, 50);
    EXPECT_EQ(shares[3].percent, 900);
}

}  // namespace
}  // namespace haldrim::test
