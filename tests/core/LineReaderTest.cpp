#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "core/LineReader.h"

namespace haldrim::test {
namespace {

using Lines = std::vector<std::string_view>;

Lines allLines(std::string_view text) {
    Lines lines;
    LineReader reader(text);
    while (!reader.atEnd()) {
        lines.push_back(reader.next());
    }
    return lines;
}

TEST(LineReader, SplitsAtLfAndCrlf) {
    const struct {
        std::string_view text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\r\n\n", {"", ""}},
        // Only the carriage return before the line feed belongs to the line end.
        {"a\rb\r\r\n", {"a\rb\r"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allLines(c.text), c.lines) << c.text;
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
