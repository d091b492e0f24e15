/*
 * Checks categoryOfOption at both ends of each index range from 0 to 46; categories rise with the
 * index, except that 39 and 40 return to category 4.
 */
#include <gtest/gtest.h>

#include "core/OptionCategories.h"

namespace haldrim {
namespace {

TEST(OptionCategoriesTest, FollowTheIndexRangesNotTheFrames) {
    const struct {
        int index;
        int category;
    } cases[] = {{0, 0},  {3, 0},  {4, 1},  {6, 1},  {7, 2},  {12, 2}, {13, 3}, {19, 3}, {20, 4},
                 {24, 4}, {25, 5}, {29, 5}, {30, 6}, {38, 6}, {39, 4}, {40, 4}, {41, 7}, {46, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(categoryOfOption(c.index), c.category) << c.index;
    }
}

}  // namespace
}  // namespace haldrim
