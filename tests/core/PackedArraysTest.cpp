/*
 * Checks PackedArrays, which holds one section of elements for each of its types, with a length
 * per section. The function filled makes arrays with predictable elements, and Counted, one of the
 * element types, keeps a static tally of its live objects. The tests use that tally to show that
 * copies, moves and failed makings neither leak nor destroy twice; the fixture resets it before
 * each test and expects zero after.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/PackedArrays.h"

namespace haldrim {
namespace {

// Counts the live elements, and fails to be made or copied once the budget
// of makings runs out.
struct Counted {
    static inline int live = 0;
    // Counts down with each Counted made or copied; at zero the next one throws.
    static inline int budget = -1;  // negative: no limit

    explicit Counted(int v) : value(v) { made(); }
    // Declaring a copy constructor leaves the type without a move constructor, so moving a Counted
    // also comes through here and is counted.
    Counted(const Counted& other) : value(other.value) { made(); }
    // Assignment makes no new object, so it leaves the tally and the budget alone.
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }

    bool operator==(const Counted&) const = default;

    static void made() {
        // The throw has to come before the count goes up: an object whose constructor throws is
        // never destroyed, so nothing would take it off again.
        if (budget == 0) {
            throw std::runtime_error("no more");
        }
        if (budget > 0) {
            --budget;
        }
        ++live;
    }

    int value;
};

using Arrays = PackedArrays<std::string, char, Counted, std::int64_t>;

// Each section's element i from its index: texts long enough to live on the
// heap, so that a shallow copy or a lost destructor shows.
Arrays filled(const Arrays::Counts& counts) {
    // The type_identity argument holds no data; its type tells the generic lambda which section is
    // being filled. Element 2 is forty letters c as a string, 20 as a Counted and 3 as a char or
    // integer.
    return Arrays(counts, []<typename T>(std::type_identity<T> /*type*/, std::size_t i) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(40, static_cast<char>('a' + i));
        } else if constexpr (std::is_same_v<T, Counted>) {
            return Counted(static_cast<int>(i) * 10);
        } else {
            return static_cast<T>(i + 1);
        }
    });
}

class PackedArraysTest : public testing::Test {
protected:
    void SetUp() override {
        Counted::live = 0;
        Counted::budget = -1;
    }
    // The test body's arrays are gone by now, so an element still counted was leaked, and a
    // negative count means one was destroyed twice.
    void TearDown() override { EXPECT_EQ(Counted::live, 0) << "every element made is destroyed"; }
};

TEST_F(PackedArraysTest, EachSectionHoldsWhatWasMadeForIt) {
    // The counts follow the order of the types: 3 strings, 5 chars, 2 Counted and 1 integer.
    const Arrays arrays = filled({3, 5, 2, 1});

    ASSERT_EQ(arrays.get<std::string>().size(), 3U);
    EXPECT_EQ(arrays.get<std::string>()[2], std::string(40, 'c'));
    EXPECT_EQ(std::vector<char>(arrays.get<char>().begin(), arrays.get<char>().end()),
              (std::vector<char>{1, 2, 3, 4, 5}));
    ASSERT_EQ(arrays.get<Counted>().size(), 2U);
    EXPECT_EQ(arrays.get<Counted>()[1].value, 10);
    EXPECT_EQ(arrays.get<std::int64_t>()[0], 1);
    EXPECT_EQ(Counted::live, 2);
}

TEST_F(PackedArraysTest, EmptySectionsAndNoSectionsAtAll) {
    const Arrays some = filled({0, 3, 0, 0});
    EXPECT_TRUE(some.get<std::string>().empty());
    EXPECT_EQ(some.get<char>().size(), 3U);

    const Arrays none = filled({0, 0, 0, 0});
    EXPECT_EQ(none, Arrays{});
    EXPECT_NE(some, none);
}

TEST_F(PackedArraysTest, ACopyIsEqualAndIndependent) {
    Arrays original = filled({2, 1, 3, 2});
    Arrays copy = original;
    EXPECT_EQ(copy, original);
    // Three Counted in the original and three in the copy.
    EXPECT_EQ(Counted::live, 6);

    copy.get<std::string>()[1] = "changed";
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.get<std::string>()[1], std::string(40, 'b'));

    // Unlike the copy above, this one replaces elements that already exist.
    copy = original;
    EXPECT_EQ(copy, original);
    copy.get<Counted>()[2].value = -1;
    EXPECT_NE(copy, original);
}

TEST_F(PackedArraysTest, ArraysOfOtherLengthsDiffer) {
    EXPECT_NE(filled({2, 1, 1, 1}), filled({2, 1, 1, 2}));
    // Both hold a single element in all, but in different sections.
    EXPECT_NE(filled({1, 0, 0, 0}), filled({0, 1, 0, 0}));
}

TEST_F(PackedArraysTest, AMoveLeavesTheSourceEmpty) {
    Arrays source = filled({2, 2, 2, 2});
    const Arrays expected = source;

    Arrays moved = std::move(source);
    EXPECT_EQ(moved, expected);
    EXPECT_EQ(source, Arrays{});

    Arrays target = filled({1, 1, 1, 1});
    target = std::move(moved);
    EXPECT_EQ(target, expected);
    // Two in expected and two in target. The one target held before must be destroyed, and moved
    // no longer holds any.
    EXPECT_EQ(Counted::live, 4);
}

// A making that fails takes back every element made before it, in its own
// section and the earlier ones, and lets the failure through.
TEST_F(PackedArraysTest, AFailedMakingOrCopyLeavesNothingBehind) {
    // Three Counted are asked for, so these budgets fail at the first, second and third of them,
    // after the strings and chars are already made.
    for (const int budget : {0, 1, 2}) {
        SCOPED_TRACE(budget);
        Counted::budget = budget;
        EXPECT_THROW(filled({2, 2, 3, 1}), std::runtime_error);
        EXPECT_EQ(Counted::live, 0);
    }

    // The failed makings used the budget up, so the limit is lifted to make the original.
    Counted::budget = -1;
    const Arrays original = filled({2, 2, 3, 1});
    Counted::budget = 2;
    // The braces matter: with parentheses this statement would declare a new variable called
    // original instead of copying.
    EXPECT_THROW(Arrays{original}, std::runtime_error);
    // The copy made two and failed at the third; its two are gone and the original's three remain.
    EXPECT_EQ(Counted::live, 3);
    Counted::budget = -1;
}

}  // namespace
}  // namespace haldrim
