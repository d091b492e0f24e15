#include <gtest/gtest.h>
#include <regex>
#include <string>

#include "CommandLineFixture.h"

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
