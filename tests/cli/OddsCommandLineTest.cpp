#include <gtest/gtest.h>
#include <regex>
#include <string>

#include "CommandLineFixture.h"
#include "JsonReading.h"

namespace haldrim::test {
namespace {

TEST_F(CommandLineTest, OddsPrintsTheExactChancesOfTheTypedTotals) {
    const CliRun result = run({"odds", "--mod-a", "3"});
    EXPECT_EQ(result.status, kExitSuccess);
    EXPECT_EQ(result.err, "");
    // 247 of the 400 pairs of dice give Side A the battle, 17 a tie.
    EXPECT_NE(result.out.find("Side A wins 61.750 %"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Side B wins 34.000 %"), std::string::npos);
    EXPECT_NE(result.out.find("Tie 4.250 %"), std::string::npos);
}

TEST_F(CommandLineTest, OddsJsonHasTheKeysOfSimulate) {
    const CliRun result = run({"odds", "--mod-a", "40", "--mod-b=-40", "--json"});
    EXPECT_EQ(result.status, kExitSuccess);
    EXPECT_TRUE(std::regex_search(
        result.out, std::regex(R"(^\{"sideA":\{"winsPercent":100,"averageCasualties":[^,]+,)"
                               R"("expectedLosses":\[0,0,0,0,0,0,0,0\]\},"sideB":\{"winsPercent":0,)"
                               R"("averageCasualties":100,)")))
        << result.out;
    EXPECT_NE(result.out.find(R"("loserCasualties":[[100,100]],"victorCasualties":[)"), std::string::npos);
    EXPECT_NE(result.out.find(R"("tiesPercent":0,"margins":[[61,0.25],)"), std::string::npos);
    EXPECT_EQ(result.out.back(), '\n');
    EXPECT_EQ(result.out.find('\n'), result.out.size() - 1);
}

class OddsOfArmyFilesTest : public ArmyFilesFixture {
protected:
    // The numbers of the side's "expectedLosses" in a JSON line.
    static std::vector<double> expectedLosses(const std::string& json, const std::string& side) {
        return readJson(json).at(side).at("expectedLosses").get<std::vector<double>>();
    }
};

TEST_F(OddsOfArmyFilesTest, EachSideListsItsUnitsByNameWithTheirLosses) {
    ArmyRecord legion = army("Iron Legion", {{"Pikemen", 200}, {"", 0}, {"", 40}, {"Scouts", 0}}, 6.0F);
    legion.OptResult[0] = 3;
    const std::string legionFile = save(legion, "legion.Army");
    const std::string emptyFile = save(army("Nobody", {}, 1.0F), "empty.Army");
    const CliRun text = run({"odds", legionFile, emptyFile});
    ASSERT_EQ(text.status, kExitSuccess) << text.err;
    const std::vector<double> losses =
        expectedLosses(run({"odds", legionFile, emptyFile, "--json"}).out, "sideA");
    ASSERT_EQ(losses.size(), 8U);
    const auto two = [](double x) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", x);
        return std::string(buffer);
    };
    const std::string sideA =
        "  expected losses of each unit (had, then lost):\n"
        "    Pikemen: 200, then " +
        two(losses[0]) +
        "\n"
        "    Unit row 3: 40, then " +
        two(losses[2]) +
        "\n"
        "    Scouts: 0, then " +
        two(losses[3]) +
        "\n"
        "Side B wins ";
    EXPECT_NE(text.out.find(sideA), std::string::npos) << text.out;
    EXPECT_GT(losses[0], 0.0);
    EXPECT_NE(text.out.find("  expected losses of each unit (had, then lost):\n    no units\nTie "),
              std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("units 1 to 8"), std::string::npos);
}

TEST_F(CommandLineTest, OddsOfTypedTotalsListTheEightUnitRows) {
    const CliRun result = run({"odds", "--mod-a", "3"});
    EXPECT_NE(
        result.out.find("\n  expected losses of units 1 to 8: 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"),
        std::string::npos)
        << result.out;
}

TEST_F(CommandLineTest, OddsRollsNoDiceAndNeedsTwoFilesOrNone) {
    for (const auto& arguments : {std::vector<std::string>{"odds", "-n", "5"},
                                  {"odds", "--seed", "1"},
                                  {"odds", "--quiet"},
                                  {"odds", "only.Army"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, kExitUsage) << arguments.back();
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CommandLineTest, HelpDescribesOdds) {
    const CliRun result = run({"--help"});
    EXPECT_NE(result.out.find("haldrim-cli odds [--mod-a TEXT] [--mod-b TEXT] [--json]"), std::string::npos);
    EXPECT_NE(result.out.find("haldrim-cli odds A.Army B.Army [--catalogue PATH] [--json]"),
              std::string::npos);
}

}  // namespace
}  // namespace haldrim::test
