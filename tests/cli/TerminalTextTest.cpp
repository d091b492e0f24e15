/*
 * Checks terminalText on its own with a table, then runs the command line on armies whose names
 * and file paths carry control characters. The fixture saves both armies anew before each test.
 * Plain output and error messages must show those characters escaped, while JSON output must use
 * the escapes of JSON instead.
 */
#include <gtest/gtest.h>

#include "CommandLineFixture.h"

#include "cli/TerminalText.h"

namespace haldrim::test {
namespace {

TEST(TerminalTextTest, ControlsAreShownEscapedAndAllElseStays) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"", ""},
        {"Iron Legion, \"Pikes\" & 'Bows' \\ 100%", "Iron Legion, \"Pikes\" & 'Bows' \\ 100%"},
        {"Åsa's Hird \xC2\xA0é", "Åsa's Hird \xC2\xA0é"},
        {"\x1B]0;owned\a\x1B[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"a\rb\nc\td\be\x7F", "a\\x0db\\x0ac\\x09d\\x08e\\x7f"},
        {std::string_view("nul\0end", 7), "nul\\x00end"},
        {"\x1F ~", "\\x1f ~"},
        {"csi \xC2\x9B"
         "31m \xC2\x80",
         "csi \\u009b31m \\u0080"},
        {"cut \xC2", "cut \xC2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(terminalText(c.text), c.shown) << c.shown;
    }
}

// Nothing but printable text and line ends reaches the terminal.
void expectNoControls(const std::string& text) {
    for (const char c : text) {
        // Where char is signed, the bytes of accented letters are negative and would fail the test
        // against 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || c == '\t' || (byte >= 0x20 && byte != 0x7F))
            << "control " << static_cast<int>(byte) << " in\n"
            << text;
    }
}

// The two constants must change together: kShown is kHostile with each control character escaped,
// down to the final line feed, which becomes \x0a and so no longer ends a line.
constexpr std::string_view kHostile = "\x1B[2J\x1B]0;t\a\rX\b\x7F\n";
constexpr std::string_view kShown = "\\x1b[2J\\x1b]0;t\\x07\\x0dX\\x08\\x7f\\x0a";

class TerminalOutputTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        const std::string hostile(kHostile);
        // The controls go into an army name, a unit name and, for side B, the file name, so that
        // each of these ways to the output is tried.
        sideA = save(army("Red" + hostile, {{"Pikes" + hostile, 200}}, 3.0F), "red.Army");
        sideB = save(army("Moor", {{"Riders", 90}}, 3.0F), "moor" + hostile + ".Army");
    }

    std::string sideA;
    std::string sideB;
};

TEST_F(TerminalOutputTest, NamesAndPathsAreShownEscaped) {
    const std::vector<std::vector<std::string>> runs = {
        {"rate", sideA, sideB},
        {"fight", sideA, sideB, "--seed", "3"},
        {"fight", sideA, sideB, "--seed", "3", "--apply"},
        {"campaign", sideA, sideB, "-n", "5", "--seed", "3"},
    };
    for (const auto& arguments : runs) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 0) << arguments[0] << result.err;
        expectNoControls(result.out);
        expectNoControls(result.err);
        EXPECT_NE(result.out.find("Red" + std::string(kShown)), std::string::npos) << result.out;
    }
    const CliRun applied = run({"fight", sideA, sideB, "--seed", "3", "--apply"});
    EXPECT_NE(applied.out.find("Pikes" + std::string(kShown)), std::string::npos) << applied.out;
    EXPECT_NE(applied.out.find(" to " + terminalText(sideB) + "\n"), std::string::npos) << applied.out;
}

TEST_F(TerminalOutputTest, JsonKeepsItsOwnEscapes) {
    const CliRun result = run({"rate", sideA, sideB, "--json"});
    // JSON does not require 0x7F to be escaped, so that byte stands raw here. It needs a piece of
    // its own because a raw string literal would keep the backslash.
    EXPECT_NE(result.out.find(R"("name":"Red\u001b[2J\u001b]0;t\u0007\u000dX\u0008)"
                              "\x7F"
                              R"(\u000a")"),
              std::string::npos)
        << result.out;
}

TEST_F(TerminalOutputTest, ErrorsAndUsageErrorsStayOneEscapedLine) {
    const std::string hostile(kHostile);
    const std::string missing = files.file("gone" + hostile + ".Army");
    const std::vector<std::vector<std::string>> runs = {
        {"rate", missing, sideB},
        {"rate", sideA, sideB, "--catalogue", missing},
        {"simulate", "--bogus" + hostile},
        {"sim" + hostile},
        {"campaign", sideA, sideB, "-n", hostile},
        {"simulate", "--seed", hostile},
    };
    for (const auto& arguments : runs) {
        const CliRun result = run(arguments);
        EXPECT_NE(result.status, 0);
        expectNoControls(result.err);
        // The first line feed must also be the last character. An empty message would pass here,
        // as both sides would then equal npos, but it fails the search for kShown below.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(kShown), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace haldrim::test
