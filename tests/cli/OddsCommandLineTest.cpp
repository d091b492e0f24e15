/*
 * Runs the odds command and checks its text, its JSON and its refusals, both for totals typed as
 * options and for two army files. The command rolls no dice, so figures of separate runs with the
 * same input can be compared, and several tests take the expected text from the JSON of a second
 * run. Others recompute a figure from the atLeast pairs, each a casualty value with the chance of
 * losing at least that much.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <tuple>
#include <utility>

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
    // The remaining pairs: 400 - 247 - 17 = 136, and 136 / 400 is 34 %.
    EXPECT_NE(result.out.find("Side B wins 34.000 %"), std::string::npos);
    EXPECT_NE(result.out.find("Tie 4.250 %"), std::string::npos);
}

TEST_F(CommandLineTest, OddsJsonHasTheKeysOfSimulate) {
    // A lead of 80 is more than the dice can make up, so Side A wins all 400 pairs and the shares
    // are exactly 100 and 0.
    const CliRun result = run({"odds", "--mod-a", "40", "--mod-b=-40", "--json"});
    EXPECT_EQ(result.status, kExitSuccess);
    // Each side's spread follows its expected losses; Side B always loses
    // all, and neither side has soldiers to lose.
    EXPECT_TRUE(std::regex_search(
        result.out,
        std::regex(
            R"(^\{"sideA":\{"winsPercent":100,"averageCasualties":[^,]+,)"
            R"("expectedLosses":\[0,0,0,0,0,0,0,0\],"casualtyPercentiles":\{"10":[\d.]+,"50":[\d.]+,)"
            R"("90":[\d.]+\},"casualtySd":[\d.]+,"atLeast":\[\[[\d.]+,100\](,\[[\d.]+,[\d.]+\])*\],)"
            R"("lossPercentiles":\[(\{"10":0,"50":0,"90":0\},){7}\{"10":0,"50":0,"90":0\}\]\},)"
            R"("sideB":\{"winsPercent":0,"averageCasualties":100,"expectedLosses":\[0,0,0,0,0,0,0,0\],)"
            R"("casualtyPercentiles":\{"10":100,"50":100,"90":100\},"casualtySd":0,"atLeast":\[\[100,100\]\],)")))
        << result.out;
    EXPECT_NE(result.out.find(R"("loserCasualties":[[100,100]],"victorCasualties":[)"), std::string::npos);
    // The smallest margin is the lead of 80 with a 1 for Side A and a 20 for Side B, 80 + 1 - 20 =
    // 61. It is one pair of 400, or 0.25 %.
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
    // Four kinds of row: a name with soldiers, neither, soldiers without a name, and a name
    // without soldiers.
    ArmyRecord legion = army("Iron Legion", {{"Pikemen", 200}, {"", 0}, {"", 40}, {"Scouts", 0}}, 6.0F);
    legion.OptResult[0] = 3;
    const std::string legionFile = save(legion, "legion.Army");
    const std::string emptyFile = save(army("Nobody", {}, 1.0F), "empty.Army");
    const CliRun text = run({"odds", legionFile, emptyFile});
    ASSERT_EQ(text.status, kExitSuccess) << text.err;
    const std::vector<double> losses =
        expectedLosses(run({"odds", legionFile, emptyFile, "--json"}).out, "sideA");
    // One figure for each of the eight rows, though the army fills fewer, so an index here is a
    // row and not a place in the printed list.
    ASSERT_EQ(losses.size(), 8U);
    // Rounds as the report does, to two decimals.
    const auto two = [](double x) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", x);
        return std::string(buffer);
    };
    // The empty second row is left out but still counts, so the unnamed one is called row 3 and
    // takes losses[2]. The whole block is one string up to the next side's heading, which proves
    // that no other unit is listed.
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
    // Had nobody any losses, zeros in both outputs would agree and the comparison would prove
    // little.
    EXPECT_GT(losses[0], 0.0);
    EXPECT_NE(text.out.find("  expected losses of each unit (had, then lost):\n    no units\nTie "),
              std::string::npos)
        << text.out;
    // That wording belongs to typed totals, where there are no names to show.
    EXPECT_EQ(text.out.find("units 1 to 8"), std::string::npos);
}

TEST_F(CommandLineTest, OddsOfTypedTotalsListTheEightUnitRows) {
    // Typed totals bring no armies, so the rows have only numbers and no soldiers to lose.
    const CliRun result = run({"odds", "--mod-a", "3"});
    EXPECT_NE(
        result.out.find("\n  expected losses of units 1 to 8: 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"),
        std::string::npos)
        << result.out;
}

TEST_F(CommandLineTest, OddsRollsNoDiceAndNeedsTwoFilesOrNone) {
    // The options for the number of battles, the seed and quiet are refused, and so is a single
    // army file.
    for (const auto& arguments : {std::vector<std::string>{"odds", "-n", "5"},
                                  {"odds", "--seed", "1"},
                                  {"odds", "--quiet"},
                                  {"odds", "only.Army"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, kExitUsage) << arguments.back();
        EXPECT_EQ(result.out, "");
    }
}

// The chance of losing more than a percentage, from the same counts as the
// JSON's chances of losing at least each value: that of the first value
// above the threshold.
TEST_F(CommandLineTest, MoreThanPrintsOnlyThatChance) {
    const Json odds = readJson(run({"odds", "--mod-a", "3", "--json"}).out);
    for (const auto& [side, option, threshold] : {std::tuple{"sideA", "--more-than-a", 33.0},
                                                  {"sideB", "--more-than-b", 12.5},
                                                  {"sideB", "--more-than-b", 0.0}}) {
        // Stays 0 when no possible loss lies above the threshold.
        double expected = 0.0;
        for (const Json& pair : odds.at(side).at("atLeast")) {
            // The first match is right only because the pairs rise by value. With possible losses
            // of 30 and 35 and a threshold of 33, losing more than 33 is the same as losing at
            // least 35. A loss equal to the threshold does not count, which matters for the
            // threshold 0.
            if (pair[0].get<double>() > threshold) {
                expected = pair[1].get<double>();
                break;
            }
        }
        char shown[32];
        // Drops trailing zeros, so 33.0 is passed and expected back as 33, and 12.5 stays as it
        // is.
        std::snprintf(shown, sizeof shown, "%g", threshold);
        const CliRun result = run({"odds", "--mod-a", "3", option, shown});
        EXPECT_EQ(result.status, kExitSuccess) << result.err;
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.3f", expected);
        // side[4] is the letter at the end of "sideA" or "sideB".
        EXPECT_EQ(result.out, std::string("Chance that Side ") + side[4] + " loses more than " + shown +
                                  " % of its soldiers: " + figure + " %\n");
        const Json json = readJson(run({"odds", "--mod-a", "3", option, shown, "--json"}).out);
        EXPECT_EQ(json.at(side).at("moreThanPercent").get<double>(), threshold);
        EXPECT_NEAR(json.at(side).at("chancePercent").get<double>(), expected, 1e-9);
    }
    // Given with Side B first, yet Side A's line must come first in the output.
    const CliRun both = run({"odds", "--more-than-b", "10", "--more-than-a", "10"});
    EXPECT_EQ(both.out.find("Chance that Side A"), 0U) << both.out;
    EXPECT_NE(both.out.find("\nChance that Side B loses more than 10 % of its soldiers: "),
              std::string::npos);
}

TEST_F(CommandLineTest, MoreThanTakesOnlyAPercentage) {
    // Among these are a third decimal, a value just above the limit, a decimal comma and a number
    // too large for a double.
    for (const char* bad : {"abc", "1e999", "-5", "12.345", "1001", "", "12,5", "33%"}) {
        const CliRun result = run({"odds", "--more-than-b", bad});
        EXPECT_EQ(result.status, kExitUsage) << bad;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  std::string("haldrim-cli: --more-than-b must be a percentage from 0 to 1000 with at "
                              "most two decimals, not '") +
                      bad + "' (see haldrim-cli --help)\n");
    }
    // The option belongs to odds alone; a valid percentage does not make simulate accept it.
    EXPECT_EQ(run({"simulate", "--more-than-a", "5"}).status, kExitUsage);
}

// Each percentile is the least value that at least its share of battles
// stay at or below: above it a loss is less likely than that share.
TEST_F(CommandLineTest, OddsJsonPercentilesAreTheLeastValuesThatReachTheirShare) {
    const Json odds = readJson(run({"odds", "--mod-a", "3", "--mod-b", "1", "--json"}).out);
    for (const char* side : {"sideA", "sideB"}) {
        const Json& atLeast = odds.at(side).at("atLeast");
        for (const auto& [key, share] : {std::pair{"10", 10.0}, {"50", 50.0}, {"90", 90.0}}) {
            const double percentile = odds.at(side).at("casualtyPercentiles").at(key).get<double>();
            std::size_t at = 0;
            // Exact comparison works here because the percentile must be one of the listed values.
            // If it is not, the loop runs to the end and the ASSERT below fails.
            while (at < atLeast.size() && atLeast[at][0].get<double>() != percentile) {
                ++at;
            }
            ASSERT_LT(at, atLeast.size()) << side << " " << key;
            // For the key 90, more than 10 % of battles must reach the percentile, so fewer than
            // 90 % stay below it and no smaller value would do.
            EXPECT_GT(atLeast[at][1].get<double>(), 100.0 - share) << side << " " << key;
            if (at + 1 < atLeast.size()) {
                // At most 10 % reach the next value, so at least 90 % stay at or below the
                // percentile. The small margin allows for rounding, and the largest value has no
                // next one to check.
                EXPECT_LE(atLeast[at + 1][1].get<double>(), 100.0 - share + 1e-9) << side << " " << key;
            }
        }
        EXPECT_GT(odds.at(side).at("casualtySd").get<double>(), 0.0);
    }
}

TEST_F(CommandLineTest, HelpDescribesOdds) {
    // The texts are compared with their blanks and line breaks, so wrapping the help differently
    // fails this test.
    const CliRun result = run({"--help"});
    EXPECT_NE(result.out.find("haldrim-cli odds [--mod-a TEXT] [--mod-b TEXT] [--json]"), std::string::npos);
    EXPECT_NE(result.out.find("haldrim-cli odds A.Army B.Army [--catalogue PATH] [--json]"),
              std::string::npos);
    EXPECT_NE(result.out.find("haldrim-cli odds [--mod-a TEXT] [--mod-b TEXT] [--json]\n"
                              "                        [--more-than-a PERCENT] [--more-than-b PERCENT]\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(
        result.out.find("\n  --more-than-a PERCENT  odds: instead of the report, the chance that Side A\n"),
        std::string::npos);
}

}  // namespace
}  // namespace haldrim::test
