/*
 * Checks the exact text that jsonString and jsonNumber return, quotes and digits included.
 */
#include <gtest/gtest.h>
#include <string>

#include "cli/JsonText.h"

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

TEST(JsonTextTest, NumbersReadBackAsTheSameValue) {
    EXPECT_EQ(jsonNumber(100.0), "100");
    EXPECT_EQ(jsonNumber(0.0), "0");
    // Seventeen significant digits are enough to tell any two doubles apart.
    EXPECT_EQ(jsonNumber(0.1), "0.10000000000000001");
    EXPECT_EQ(jsonNumber(61.785999999999994), "61.785999999999994");
}

}  // namespace
}  // namespace haldrim::test
