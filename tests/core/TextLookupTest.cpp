#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

#include "core/TextLookup.h"

namespace haldrim {
namespace {

struct CompositionCase {
    std::string_view pattern;
    std::string expected;
    friend void PrintTo(const CompositionCase& composition, std::ostream* out) {
        *out << composition.pattern;
    }
};

class ComposedTextTest : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(ComposedTextTest, FillsInEachPlaceholderOnce) {
    EXPECT_EQ(composed(GetParam().pattern, {"Side A", "50%", "%1"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ComposedTextTest,
    ::testing::Values(CompositionCase{"Load %1", "Load Side A"},
                      // Another language may put the values in another order.
                      CompositionCase{"%2 for %1", "50% for Side A"},
                      // A value that looks like a placeholder is not filled in again.
                      CompositionCase{"%3 and %1", "%1 and Side A"},
                      // Percent signs that are no placeholder stay, so do missing values.
                      CompositionCase{"100% %4 %", "100% %4 %"}, CompositionCase{"%1%", "Side A%"}));

class PrefixedLookup final : public TextLookup {
public:
    std::string translated(std::string_view context, std::string_view english) const override {
        return std::string(context) + ":" + std::string(english);
    }
};

TEST(TextLookupTest, LooksUpThePatternBeforeFillingIt) {
    const PrefixedLookup lookup;
    installTextLookup(&lookup);
    const std::string text = lookUpComposed(textContext::kStep, "Load %1", {"%1"});
    installTextLookup(nullptr);
    EXPECT_EQ(text, "Step:Load %1");
    EXPECT_EQ(lookUpComposed(textContext::kStep, "Load %1", {"Side B"}), "Load Side B");
}

}  // namespace
}  // namespace haldrim
