/*
 * Checks how two army totals become a ratio text and a bonus for each side. One table drives both
 * parameterized tests, so the form handler and the plain ratioBonuses are held to the same
 * figures. The remaining tests cover a side with no army slot, the steps and caps of the two bonus
 * functions, and a decimal comma in the label.
 */
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "ArmyTabFixture.h"

#include "army/TroopRatio.h"

namespace haldrim::test {
namespace {

struct RatioCase {
    std::int32_t own;
    std::int32_t other;
    // Both texts are from own's point of view: 100 against 150 reads "< 1:1" and "+0", although
    // other earns 1.
    const char* ratioText;
    const char* bonusText;
    std::int16_t ownBonus;
    std::int16_t otherBonus;
};

// The bonus follows the unrounded ratio, not the label: 149 to 100 shows 1.5 but is 1.49 and earns
// nothing, while 150 to 100 earns 1. The label rounds 1.25 up to 1.3 and gives way to "> 99:1" by
// 99.5.
const RatioCase kRatioCases[] = {
    {100, 100, "1.0:1", "+0", 0, 0},
    {0, 0, "1.0:1", "+0", 0, 0},
    {149, 100, "1.5:1", "+0", 0, 0},
    {150, 100, "1.5:1", "+1", 1, 0},
    {250, 100, "2.5:1", "+3", 3, 0},
    {5, 4, "1.3:1", "+0", 0, 0},
    {1050, 100, "10.5:1", "+19", 19, 0},
    {1100, 100, "11.0:1", "+20", 20, 0},
    {990, 10, "99.0:1", "+20", 20, 0},
    {995, 10, "> 99:1", "+20", 20, 0},
    {100, 0, "> 99:1", "+20", 20, 0},
    {32000, 1, "> 99:1", "+20", 20, 0},
    {100, 150, "< 1:1", "+0", 0, 1},
    {0, 40, "< 1:1", "+0", 0, 20},
    // Negative totals come from negative unit counts.
    {5, -3, "> 99:1", "+20", 20, 0},
    {-10, -5, "< 1:1", "+0", 0, 20},
    {2147483647, 1, "> 99:1", "+20", 20, 0},
};

class TroopRatioTest : public ArmyTabFixture, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(TroopRatioTest, BothSidesGetTheirBonusAndTheLabelsShowTheRatio) {
    const RatioCase& c = GetParam();
    for (const std::int16_t side : {std::int16_t{1}, std::int16_t{2}}) {
        ArmyRecord& opposing = slot(side == 1 ? 1 : 0);
        cur().TotalNo = c.own;
        // 7 is no row's expected bonus, so a stale value fails, even where 0 is expected.
        cur().RatioBonus = 7;
        opposing.TotalNo = c.other;
        opposing.RatioBonus = 7;
        CalcTroopRatio(form(), side);
        EXPECT_EQ(form().lblRatio.caption(), c.ratioText) << c.own << " vs " << c.other;
        EXPECT_EQ(form().lblRatioBonus.caption(), c.bonusText) << c.own << " vs " << c.other;
        EXPECT_EQ(cur().RatioBonus, c.ownBonus) << c.own << " vs " << c.other;
        EXPECT_EQ(opposing.RatioBonus, c.otherBonus) << c.own << " vs " << c.other;
    }
}

TEST_P(TroopRatioTest, TheBonusesOfTwoTotalsAreThoseRatingGives) {
    const RatioCase& c = GetParam();
    const std::array<std::int16_t, 2> bonuses = ratioBonuses(c.own, c.other);
    EXPECT_EQ(bonuses[0], c.ownBonus) << c.own << " vs " << c.other;
    EXPECT_EQ(bonuses[1], c.otherBonus) << c.own << " vs " << c.other;
}

INSTANTIATE_TEST_SUITE_P(Table, TroopRatioTest, ::testing::ValuesIn(kRatioCases));

TEST_F(ArmyTabFixture, TroopRatioWithoutAnArmyTabComparesWithAnEmptyArmyAndStoresNothing) {
    slot(0).TotalNo = 500;
    slot(0).RatioBonus = 5;
    slot(1).RatioBonus = 6;
    cur().TotalNo = 0;
    // Side 3 matches neither slot. Had slot 0's 500 been the opponent, the label would read "<
    // 1:1".
    CalcTroopRatio(form(), 3);
    EXPECT_EQ(form().lblRatio.caption(), "1.0:1");
    EXPECT_EQ(cur().RatioBonus, 0);
    EXPECT_EQ(slot(0).RatioBonus, 5);
    EXPECT_EQ(slot(1).RatioBonus, 6);
}

// Each full half above 1 adds one: 2.5 is three halves above, so 3. At 11.0 the cap of 20 is
// reached.
TEST(troopRatioBonus, RisesOnePerHalfAndStopsAtTwenty) {
    const struct {
        double ratio;
        std::int16_t bonus;
    } cases[] = {{1.0, 0},    {1.49, 0},  {1.5, 1},    {1.99, 1},  {2.0, 2},    {2.5, 3},
                 {10.49, 18}, {10.5, 19}, {10.99, 19}, {11.0, 20}, {999.0, 20}, {1e300, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(troopRatioBonus(c.ratio), c.bonus) << c.ratio;
    }
}

// Halves round to the even number: 5 to 2 is 2.5, counts as 2 and earns 1, while 7 to 2 is 3.5,
// counts as 4 and earns 5. A zero opponent level gives 0.
TEST(experienceBonus, FollowsTheRoundedLevelRatio) {
    const struct {
        float own;
        float other;
        std::int16_t bonus;
    } cases[] = {
        {1, 1, 0},   {3, 2, 1},    {5, 2, 1},    {7, 2, 5},    {9, 2, 5},   {6, 2, 3},     {10, 1, 17},
        {21, 2, 17}, {20, 1, 20},  {2, 4, 0},    {1, 0, 0},    {0, 0, 0},   {4, 1, 5},     {5, 1, 7},
        {6, 1, 9},   {7, 1, 11},   {8, 1, 13},   {9, 1, 15},   {11, 1, 20}, {1000, 1, 20}, {-6, -2, 3},
        {-6, 2, 0},  {0.5F, 0, 0}, {1.4F, 1, 0}, {2.6F, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(experienceBonus(c.own, c.other), c.bonus) << c.own << " vs " << c.other;
    }
}

// Infinity over infinity is NaN, which must end as 0, not as the cap.
TEST(experienceBonus, NonFiniteLevelsGiveNoBonusOrTheTopBonus) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(experienceBonus(inf, inf), 0);
    EXPECT_EQ(experienceBonus(std::numeric_limits<float>::quiet_NaN(), 1), 0);
    EXPECT_EQ(experienceBonus(inf, 1), 20);
    EXPECT_EQ(experienceBonus(1, inf), 0);
}

class DecimalCommaRatioTest : public ArmyTabFixture {
protected:
    void SetUp() override { start(",", "."); }
};

TEST_F(DecimalCommaRatioTest, RatioUsesTheUsersDecimalSeparator) {
    typeCount(0, "150");
    showTab(kTabSideB);
    typeCount(0, "100");
    // Back on side A the ratio is 150 to 100; seen from side B it would be "< 1:1", which has no
    // separator to check.
    showTab(kTabSideA);
    EXPECT_EQ(form().lblRatio.caption(), "1,5:1");
    EXPECT_EQ(form().lblRatioBonus.caption(), "+1");
}

}  // namespace
}  // namespace haldrim::test
