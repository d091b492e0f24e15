/*
 * Checks that signedValueList writes out a whole range of numbers as signed texts, with zero as
 * "+0" and an empty list when low exceeds high.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "army/ValueList.h"

namespace haldrim::test {
namespace {

using Items = std::vector<std::string>;

TEST(SignedValueList, RunsFromLowToHighInclusive) {
    const struct {
        int low;
        int high;
        Items items;
    } cases[] = {
        {-2, 1, {"-2", "-1", "+0", "+1"}},
        {3, 3, {"+3"}},
        {2, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(signedValueList(c.low, c.high), c.items) << c.low << " to " << c.high;
    }
}

TEST(SignedValueList, HoldsTheWidestCatalogueRange) {
    const Items items = signedValueList(-32000, 32000);
    ASSERT_EQ(items.size(), 64001U);
    EXPECT_EQ(items.front(), "-32000");
    // Entry i holds low + i, so zero sits at -32000 + 32000.
    EXPECT_EQ(items[32000], "+0");
    EXPECT_EQ(items.back(), "+32000");
}

}  // namespace
}  // namespace haldrim::test
