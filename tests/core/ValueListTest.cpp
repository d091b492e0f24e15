/*
 * Checks ValueList, a list of texts that can be given outright or made as a range of signed
 * numbers. The tests read it through count and item, compare lists of both kinds with each other,
 * and ask for the ends of a range. Appending turns a range into a list that keeps its items but no
 * longer tells its ends.
 */
#include <climits>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "ValueListPrinter.h"

#include "core/ValueList.h"

namespace haldrim::test {
namespace {

using Items = std::vector<std::string>;

Items itemsOf(const ValueList& list) {
    Items items;
    for (std::size_t i = 0; i < list.count(); ++i) {
        items.push_back(list.item(i));
    }
    return items;
}

TEST(ValueList, ASignedRangeRunsFromLowToHighInclusive) {
    // Zero is written with a plus sign too. A low end above the high one gives an empty list, not
    // an error.
    const struct {
        int low;
        int high;
        Items items;
    } cases[] = {
        {-2, 1, {"-2", "-1", "+0", "+1"}},
        {3, 3, {"+3"}},
        {2, 1, {}},
        {-32000, -31998, {"-32000", "-31999", "-31998"}},
    };
    for (const auto& c : cases) {
        const ValueList list = ValueList::signedRange(c.low, c.high);
        EXPECT_EQ(itemsOf(list), c.items) << c.low << " to " << c.high;
        EXPECT_EQ(list.empty(), c.items.empty()) << c.low << " to " << c.high;
    }
}

TEST(ValueList, TheWidestCatalogueRangeIsWorkedOutItemByItem) {
    const ValueList list = ValueList::signedRange(-32000, 32000);
    ASSERT_EQ(list.count(), 64001U);
    EXPECT_EQ(list.item(0), "-32000");
    // The item is the low end plus the index: -32000 + 32000 = 0.
    EXPECT_EQ(list.item(32000), "+0");
    EXPECT_EQ(list.item(64000), "+32000");
    // The full range of int has 2^32 items, one more than 32 unsigned bits can hold, and high
    // minus low would overflow an int, so the count needs wider arithmetic.
    EXPECT_EQ(ValueList::signedRange(INT_MIN, INT_MAX).count(), 4294967296U);
}

TEST(ValueList, ListsAreEqualWhenTheirTextsAre) {
    // Equality goes by the texts and not by how a list was made, so a range equals the same items
    // listed, in either order of comparison. "0" is not "+0", and a range with no items equals a
    // default list.
    const struct {
        ValueList a;
        ValueList b;
        bool equal;
    } cases[] = {
        {ValueList::signedRange(-1, 1), Items{"-1", "+0", "+1"}, true},
        {Items{"-1", "+0", "+1"}, ValueList::signedRange(-1, 1), true},
        {ValueList::signedRange(-1, 1), ValueList::signedRange(-1, 1), true},
        {ValueList::signedRange(-1, 1), ValueList::signedRange(-1, 2), false},
        {ValueList::signedRange(0, 1), ValueList::signedRange(1, 2), false},
        {ValueList::signedRange(0, 1), Items{"0", "1"}, false},
        {ValueList::signedRange(2, 1), ValueList{}, true},
        {Items{"a"}, Items{"a", "b"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal)
            << ::testing::PrintToString(c.a) << " vs " << ::testing::PrintToString(c.b);
    }
}

TEST(ValueList, OnlyARangeAsMadeTellsItsEnds) {
    // Turns the optional range into text, so that a missing one can be compared as "none".
    const auto ends = [](const ValueList& list) {
        const std::optional<ValueList::Range> range = list.range();
        return range ? std::to_string(range->low) + " to " + std::to_string(range->high)
                     : std::string("none");
    };
    ValueList grown = ValueList::signedRange(1, 2);
    grown.append("x");
    EXPECT_EQ(ends(ValueList::signedRange(-3, 5)), "-3 to 5");
    EXPECT_EQ(ends(ValueList::signedRange(4, 4)), "4 to 4");
    EXPECT_EQ(ends(ValueList::signedRange(INT_MIN, INT_MAX)),
              std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX));
    EXPECT_EQ(ends(ValueList::signedRange(2, 1)), "none");
    // These texts equal those of the range from -1 to 1, but a list given as texts does not tell
    // ends.
    EXPECT_EQ(ends(Items{"-1", "+0", "+1"}), "none");
    EXPECT_EQ(ends(grown), "none");
}

TEST(ValueList, AppendingToARangeKeepsItsItemsAndAddsOne) {
    ValueList list = ValueList::signedRange(1, 2);
    list.append("x");
    EXPECT_EQ(itemsOf(list), (Items{"+1", "+2", "x"}));
}

}  // namespace
}  // namespace haldrim::test
