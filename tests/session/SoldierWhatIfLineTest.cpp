#include <gtest/gtest.h>

#include "session/SoldierWhatIfLine.h"

namespace haldrim::test {
namespace {

TEST(SoldierWhatIfLineTest, SaysTheShareForEachChance) {
    BattleSetup setup;
    setup.totalA = "0";
    setup.totalB = "0";
    setup.unitsA = {60, 40};
    setup.unitsB = {100};
    EXPECT_EQ(soldierWhatIfLine(setup, 0),
              "Side A's soldiers need +50 % (+50) for 50 % wins · +350 % (+350) for 75 % · +600 % (+600) for "
              "90 % · "
              "+900 % (+900) for 99 %");
    setup.totalB = "30";
    EXPECT_EQ(soldierWhatIfLine(setup, 0),
              "Side A's soldiers need none at any count for 50 % wins · none at any count for 75 % · "
              "none at any count for 90 % · none at any count for 99 %");
    // With none left, Side B faces a bonus of +20 and still leads by 10 (86 %);
    // 10 soldiers hold the bonus to +18, 14 to +12.
    EXPECT_EQ(soldierWhatIfLine(setup, 1),
              "Side B's soldiers need -100 % (-100) for 50 % wins · -100 % (-100) for 75 % · -90 % (-90) for "
              "90 % · "
              "-86 % (-86) for 99 %");
}

}  // namespace
}  // namespace haldrim::test
