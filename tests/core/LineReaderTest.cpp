/*
 * Checks how a LineReader cuts text into lines, with a lone carriage return either kept in the
 * line or taken as a line end. The cases collect lines until atEnd, and a last test reads on past
 * it.
 */
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "core/LineReader.h"

namespace haldrim::test {
namespace {

using Lines = std::vector<std::string_view>;

Lines allLines(std::string_view text, LoneCarriageReturn loneCr) {
    Lines lines;
    LineReader reader(text, loneCr);
    while (!reader.atEnd()) {
        lines.push_back(reader.next());
    }
    return lines;
}

TEST(LineReader, SplitsAtLfAndCrlfAndWhereAskedAtALoneCr) {
    constexpr auto kInLine = LoneCarriageReturn::InLine;
    constexpr auto kEndsLine = LoneCarriageReturn::EndsLine;
    // A line end closes a line and does not open another, so a\r\nb\r\n gives two lines and not
    // three. Where a lone carriage return counts, \r\r\n\n is read as \r, \r\n and \n, which makes
    // three empty lines, and \n\r is two ends with an empty line between.
    const struct {
        std::string_view text;
        LoneCarriageReturn loneCr;
        Lines lines;
    } cases[] = {
        {"", kInLine, {}},
        {"a", kInLine, {"a"}},
        {"a\nb", kInLine, {"a", "b"}},
        {"a\r\nb\r\n", kInLine, {"a", "b"}},
        {"\r\n\n", kInLine, {"", ""}},
        // Only the carriage return before the line feed belongs to the line end.
        {"a\rb\r\r\n", kInLine, {"a\rb\r"}},
        {"", kEndsLine, {}},
        {"a\rb\r", kEndsLine, {"a", "b"}},
        {"a\rb", kEndsLine, {"a", "b"}},
        {"a\r\nb\nc\rd", kEndsLine, {"a", "b", "c", "d"}},
        {"\r\r\n\n", kEndsLine, {"", "", ""}},
        {"a\n\rb", kEndsLine, {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allLines(c.text, c.loneCr), c.lines) << c.text;
    }
}

TEST(LineReader, GivesEmptyLinesPastTheEnd) {
    LineReader reader("x\n");
    EXPECT_EQ(reader.next(), "x");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(), "");
    EXPECT_EQ(reader.next(), "");
}

}  // namespace
}  // namespace haldrim::test
