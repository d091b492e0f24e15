/*
 * Pins the exact JSON text written for strings and numbers. Strings are checked for escaping,
 * finite numbers for short text that reads back as the same double, and the values JSON has no
 * number for must come out as null.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/JsonText.h"

namespace haldrim::test {
namespace {

TEST(JsonTextTest, StringsEscapeQuotesBackslashesAndControlCharacters) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"Orcs", R"("Orcs")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\b)", R"("a\\b")"},
        {"tab\there", R"("tab\u0009here")"},
        {"\r\n", R"("\u000d\u000a")"},
        {std::string("\0\x1f", 2), R"("\u0000\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"Bj\xC3\xB8rn \xE2\x82\xAC", "\"Bj\xC3\xB8rn \xE2\x82\xAC\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json) << c.text;
    }
}

TEST(JsonTextTest, NumbersAreTheShortestTextThatReadsBackAsTheSameValue) {
    // Whole numbers have no decimal point, except negative zero, which keeps its sign as -0.0.
    // 1e16 is still written out while 1e17 takes an exponent, and so does 0.00001234 while 0.0001
    // does not. The last two are the smallest and largest positive doubles.
    const struct {
        double x;
        const char* json;
    } cases[] = {
        {4.995, "4.995"},
        {0.1, "0.1"},
        {61.785999999999994, "61.785999999999994"},
        {2.0 / 3.0, "0.6666666666666666"},
        {34.0, "34"},
        {100.0, "100"},
        {100000.0, "100000"},
        {0.0, "0"},
        {-0.0, "-0.0"},
        {-12.5, "-12.5"},
        {1e16, "10000000000000000"},
        {1e17, "1e+17"},
        {0.0001, "0.0001"},
        {0.00001234, "1.234e-05"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        const std::string json = jsonNumber(c.x);
        EXPECT_EQ(json, c.json) << c.json;
        // Negative zero compares equal to zero here, so its sign is checked by the text comparison
        // alone.
        EXPECT_EQ(std::strtod(json.c_str(), nullptr), c.x) << c.json;
    }
}

TEST(JsonTextTest, NumbersThatAreNotFiniteAreNull) {
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(jsonNumber(x), "null") << x;
    }
}

}  // namespace
}  // namespace haldrim::test
