/*
 * Compares the complete text of rate and simulate runs with stored output. The suite encodes two
 * army records into files once, and the tests pass those paths, or typed modifiers, to run(),
 * which also insists on success and a silent error stream. Each simulation names its seed, so its
 * figures can be repeated. An intended change to the wording, the number format or the arithmetic
 * means recording the strings again.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "../files/TempFolder.h"

#include "cli/CommandLine.h"
#include "core/ArmyRecord.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {
namespace {

// What haldrim-cli printed for a table of runs when they were recorded. A
// change of the program's structure must leave every byte of them as it is.
class CommandLineRecordedTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tests only read the two files, so writing them once for the suite is enough. The
        // folder must exist before legionPath() or clansPath() is called, as both go through this
        // pointer.
        folder = new TempFolder;
        ArmyRecord legion;
        legion.ArmyName = "Iron Legion";
        legion.UnitType[0] = "Legionaries";
        legion.UnitNum[0] = 250;
        legion.UnitType[1] = "Archers";
        legion.UnitNum[1] = 50;
        // Part of the recorded total modifier of 8: 3 here, 1 from MiscVal, and the troop ratio
        // bonus of 3 and experience bonus of 1 that rate works out.
        legion.OptResult[0] = 3;
        legion.MiscChk[1] = 1;  // high ground, the first row of the shipped catalogue
        legion.MiscVal[1] = 1;
        legion.AvgLevel = 6.0F;
        ArmyRecord clans;
        clans.ArmyName = "Hill Clans";
        clans.UnitNum[0] = 100;
        clans.UnitNum[3] = 17;
        // The two results sum to 2 - 1 = 1, which is this side's recorded total, since it earns
        // neither bonus.
        clans.OptResult[1] = 2;
        clans.OptResult[4] = -1;
        clans.AvgLevel = 2.5F;
        clans.OtherLevel = 9.0F;
        writeBytes(legionPath(), encodeArmy(legion).bytes);
        writeBytes(clansPath(), encodeArmy(clans).bytes);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static std::string legionPath() { return folder->file("Iron Legion.Army"); }
    static std::string clansPath() { return folder->file("Hill Clans.Army"); }

    static std::string run(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        std::ostringstream err;
        // These are EXPECT checks because gtest's ASSERT macros return no value and so cannot be
        // used in a function that returns a string. After a failure the output still goes back,
        // and the caller's comparison reports too.
        EXPECT_EQ(runCommandLine(arguments, HALDRIM_DATA_DIR, out, err), kExitSuccess);
        EXPECT_EQ(err.str(), "");
        return out.str();
    }

    static TempFolder* folder;
};

TempFolder* CommandLineRecordedTest::folder = nullptr;

TEST_F(CommandLineRecordedTest, RatingsOfTwoArmyFiles) {
    // Soldiers are 250 + 50 = 300 against 100 + 17 = 117, and 300 / 117 = 2.56 gives the 2.6:1 on
    // the last line.
    EXPECT_EQ(run({"rate", legionPath(), clansPath()}),
              "                   Side A       Side B\n"
              "Army               Iron Legion  Hill Clans\n"
              "Soldiers           300          117\n"
              "Troop ratio bonus  +3           +0\n"
              "Experience bonus   +1           +0\n"
              "Total modifier     8            1\n"
              "\n"
              "Troop ratio on the army tab of Side A: 2.6:1\n");
    // The same ratings as one JSON line, where the bonuses are plain numbers without the plus sign
    // of the table.
    EXPECT_EQ(run({"rate", legionPath(), clansPath(), "--json"}),
              "{\"sideA\":{\"name\":\"Iron "
              "Legion\",\"totalNo\":300,\"ratioBonus\":3,\"levelBonus\":1,\"totalMod\":8},\"sideB\":{"
              "\"name\":\"Hill "
              "Clans\",\"totalNo\":117,\"ratioBonus\":0,\"levelBonus\":0,\"totalMod\":1},\"ratioText\":\"2.6:"
              "1\"}\n");
}

TEST_F(CommandLineRecordedTest, SimulationsOfTwoArmyFiles) {
    // Each percentage is rounded by itself, so 77.0, 20.0 and 3.1 add up to 100.1 here.
    EXPECT_EQ(run({"simulate", legionPath(), clansPath(), "-n", "3000", "--seed", "11"}),
              "Battle Results\n"
              "--------------\n"
              "Side A\n"
              "   Wins: 77.0% of the time\n"
              "   Average casualties: 10.7%\n"
              "\n"
              "Side B\n"
              "   Wins: 20.0% of the time\n"
              "   Average casualties: 28.8%\n"
              "\n"
              "Tied:\n"
              "   3.1% of the time\n"
              "\n");
    // The armies change places, so the legion is now Side B. The shares are whole counts out of
    // 3000: 619 wins for Side A, 2293 for Side B and 88 ties give 20.63, 76.43 and 2.93 percent.
    EXPECT_EQ(
        run({"simulate", clansPath(), legionPath(), "-n", "3000", "--seed", "12", "--json"}),
        "{\"battles\":3000,\"sideA\":{\"winsPercent\":20.633333333333333,\"winsPercentCi95\":[19."
        "22322707056346,22.118553401482743],\"averageCasualties\":28.245616668378315,"
        "\"averageCasualtiesCi95\":[27.47386557309739,29.017367763659237]},\"sideB\":{\"winsPercent\":76."
        "43333333333334,\"winsPercentCi95\":[74.88137418577398,77.91768153008],\"averageCasualties\":10."
        "652716670319437,\"averageCasualtiesCi95\":[10.33645833723258,10.968975003406294]},\"tiesPercent\":2."
        "933333333333333,\"tiesPercentCi95\":[2.3870930311328777,3.599960347447405]}\n");
}

TEST_F(CommandLineRecordedTest, SimulationsOfTypedTotals) {
    // Odd texts are accepted here rather than refused: a count of 1e3 runs 1000 battles, and 12.5
    // runs 12, where 11 wins and 1 tie print as 91.7% and 8.3%. The seed 18446744073709551615 is
    // the largest that 64 unsigned bits hold. With 500 wins in 500 the interval still starts at
    // 99.24, which is 500 / (500 + 1.96 squared), as a Wilson interval gives.
    const struct {
        std::vector<std::string> arguments;
        const char* output;
    } cases[] = {
        {{"simulate", "--mod-a", "3", "-n", "1000", "--seed", "7"},
         "Battle Results\n"
         "--------------\n"
         "Side A\n"
         "   Wins: 62.9% of the time\n"
         "   Average casualties: 12.5%\n"
         "\n"
         "Side B\n"
         "   Wins: 31.8% of the time\n"
         "   Average casualties: 20.4%\n"
         "\n"
         "Tied:\n"
         "   5.3% of the time\n"
         "\n"},
        {{"simulate", "--mod-a", "abc", "--mod-b", "&H10", "-n", "1e3", "--seed", "3", "--json"},
         "{\"battles\":1000,\"sideA\":{\"winsPercent\":1.0999999999999999,\"winsPercentCi95\":[0."
         "6153110089114164,1.958959672837577],\"averageCasualties\":55.48689999991655,"
         "\"averageCasualtiesCi95\":[53.917565160645694,57.05623483918741]},\"sideB\":{\"winsPercent\":98.1,"
         "\"winsPercentCi95\":[97.05153112972965,98.78032122625959],\"averageCasualties\":12.443900015622377,"
         "\"averageCasualtiesCi95\":[11.745165063983958,13.142634967260797]},\"tiesPercent\":0.8,"
         "\"tiesPercentCi95\":[0.40591470038196337,1.5706521205188642]}\n"},
        {{"simulate", "--mod-a", "18", "-n", "10000", "--seed", "39"},
         "Battle Results\n"
         "--------------\n"
         "Side A\n"
         "   Wins: 99.3% of the time\n"
         "   Average casualties: 13.3%\n"
         "\n"
         "Side B\n"
         "   Wins: 0.2% of the time\n"
         "   Average casualties: 61.0%\n"
         "\n"
         "Tied:\n"
         "   0.5% of the time\n"
         "\n"},
        {{"simulate", "--mod-a", "-5", "--mod-b", "8", "-n", "12.5", "--seed", "0"},
         "Battle Results\n"
         "--------------\n"
         "Side A\n"
         "   Wins: 0.0% of the time\n"
         "   Average casualties: 51.7%\n"
         "\n"
         "Side B\n"
         "   Wins: 91.7% of the time\n"
         "   Average casualties: 9.3%\n"
         "\n"
         "Tied:\n"
         "   8.3% of the time\n"
         "\n"},
        {{"simulate", "--mod-a", "99999999999", "-n", "500", "--seed", "18446744073709551615", "--json"},
         "{\"battles\":500,\"sideA\":{\"winsPercent\":100,\"winsPercentCi95\":[99.23753814690964,100],"
         "\"averageCasualties\":0,\"averageCasualtiesCi95\":[0,0]},\"sideB\":{\"winsPercent\":0,"
         "\"winsPercentCi95\":[0,0.7624618530903362],\"averageCasualties\":0,\"averageCasualtiesCi95\":[0,0]}"
         ",\"tiesPercent\":0,\"tiesPercentCi95\":[0,0.7624618530903362]}\n"},
        {{"simulate", "--mod-b", "2.5", "-n", "abc", "--seed", "5"},
         "Battle Results\n"
         "--------------\n"
         "Side A\n"
         "   Wins: 0.0% of the time\n"
         "   Average casualties: 30.0%\n"
         "\n"
         "Side B\n"
         "   Wins: 100.0% of the time\n"
         "   Average casualties: 8.1%\n"
         "\n"
         "Tied:\n"
         "   0.0% of the time\n"
         "\n"},
    };
    for (const auto& c : cases) {
        // The third argument is the modifier text, different in each row, so it names the failing
        // one.
        EXPECT_EQ(run(c.arguments), c.output) << c.arguments[2];
    }
}

}  // namespace
}  // namespace haldrim::test
