/*
 * Runs the command line's advise command on two saved army files and checks its JSON, its text,
 * its errors and its help. The main test takes the odds command as the reference: it makes an
 * advised change by hand in an army record, saves that, and expects odds to give the figures
 * advise promised. The fixture writes both armies anew for each test, and small helpers pick the
 * comparable figures out of the two commands' different JSON layouts.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "CommandLineFixture.h"
#include "JsonReading.h"

namespace haldrim::test {
namespace {

// A side's chance of winning and both sides' expected casualties.
struct Figures {
    double wins = 0.0;
    double casualtiesA = 0.0;
    double casualtiesB = 0.0;

    // Compares the doubles exactly, so advise and odds must print the same numbers, not merely
    // close ones.
    bool operator==(const Figures&) const = default;
};

class AdviseCommandLineTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        legion = army("Iron Legion", {{"Pikemen", 205}, {"Archers", 45}}, 6.0F);
        // A chosen option is marked with -1 in OptVal, and its group's modifier is kept separately
        // in OptResult. Both have to be set together for the record to be consistent.
        legion.OptVal[2] = -1;  // "Disciplined (+1)"
        legion.OptResult[0] = 1;
        legion.MiscChk[1] = 1;  // "High ground (+1)"
        legion.MiscVal[1] = 1;
        clans = army("Hill Clans", {{"Raiders", 180}, {"Wolves", 31}}, 4.0F);
        legionFile = save(legion, "legion.Army");
        clansFile = save(clans, "clans.Army");
    }

    static std::vector<std::string> withCatalogue(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--catalogue", std::string(HALDRIM_DATA_DIR) + "/modif.txt"});
        return arguments;
    }

    // Takes the first item that matches side, kind and change text. A missing item is reported
    // with the whole advice, and the zeros returned let the remaining cases run. ADD_FAILURE is
    // needed because the fatal assertions only work in functions that return nothing.
    static Figures adviceFigures(const Json& advice, const std::string& side, const std::string& kind,
                                 const std::string& change) {
        for (const Json& item : advice.at("advice")) {
            if (item.at("side") == side && item.at("kind") == kind && item.at("change") == change) {
                return {item.at("winsPercent").get<double>(), item.at("casualtiesA").get<double>(),
                        item.at("casualtiesB").get<double>()};
            }
        }
        ADD_FAILURE() << side << " " << kind << " " << change << " not in " << advice.dump();
        return {};
    }

    // Only the chance of winning depends on the side asked for. The casualties stay in the order
    // Side A, Side B, as in the advice items.
    static Figures oddsFigures(const Json& odds, int side) {
        return {odds.at(side == 0 ? "sideA" : "sideB").at("winsPercent").get<double>(),
                odds.at("sideA").at("averageCasualties").get<double>(),
                odds.at("sideB").at("averageCasualties").get<double>()};
    }

    static std::size_t changesOf(const Json& advice, const std::string& side) {
        const Json& items = advice.at("advice");
        return static_cast<std::size_t>(std::count_if(
            items.begin(), items.end(), [&side](const Json& item) { return item.at("side") == side; }));
    }

    ArmyRecord legion;
    ArmyRecord clans;
    std::string legionFile;
    std::string clansFile;
};

TEST_F(AdviseCommandLineTest, EachKindOfAdviceGivesTheOddsOfTheArmyFileChangedByHand) {
    const Json advice = readJson(run(withCatalogue({"advise", legionFile, clansFile, "--json"})).out);
    const struct {
        int side;
        const char* kind;
        const char* change;
        void (*changeByHand)(ArmyRecord&);
    } cases[] = {
        {0, "option", "Highly Disciplined (2-4): +2",
         [](ArmyRecord& army) {
             // Choosing another option of the same group clears the old mark, and the group's
             // result becomes 2 instead of adding to the 1 it had.
             army.OptVal[2] = 0;
             army.OptVal[3] = -1;
             army.OptResult[0] = 2;
         }},
        {1, "option", "Masterwork (+2): +2",
         [](ArmyRecord& army) {
             army.OptVal[6] = -1;
             army.OptResult[1] = 2;
         }},
        {0, "catalogue", "High ground (+1): unticked", [](ArmyRecord& army) { army.MiscChk[1] = 0; }},
        {1, "catalogue", "Stone walls (+2 to +4): +3",
         [](ArmyRecord& army) {
             // A catalogue modifier takes both the tick and a value, here +3 from the range of +2
             // to +4.
             army.MiscChk[5] = 1;
             army.MiscVal[5] = 3;
         }},
        {0, "level", "-1", [](ArmyRecord& army) { army.AvgLevel = 5.0F; }},
        {1, "level", "+1", [](ArmyRecord& army) { army.AvgLevel = 5.0F; }},
        {0, "soldiers", "+10%",
         [](ArmyRecord& army) {
             // 205 and 45 soldiers grow by 10 % to 225.5 and 49.5. Each unit is rounded by itself,
             // with halves going up.
             army.UnitNum[0] = 226;  // 225.5
             army.UnitNum[1] = 50;   // 49.5
         }},
        {1, "soldiers", "+50%",
         [](ArmyRecord& army) {
             army.UnitNum[0] = 270;
             army.UnitNum[1] = 47;  // 46.5
         }},
    };
    for (const auto& c : cases) {
        // Works on a copy, so that each case differs from the saved armies by its one change only.
        ArmyRecord changed = c.side == 0 ? legion : clans;
        c.changeByHand(changed);
        const std::string changedFile = save(changed, "changed.Army");
        // The changed file takes its own side's place and the other army stays as saved. The same
        // file name is written again for each case, so odds must run before the next save.
        const Json odds = readJson(run(withCatalogue({"odds", c.side == 0 ? changedFile : legionFile,
                                                      c.side == 0 ? clansFile : changedFile, "--json"}))
                                       .out);
        EXPECT_EQ(adviceFigures(advice, c.side == 0 ? "a" : "b", c.kind, c.change), oddsFigures(odds, c.side))
            << c.change;
    }
}

TEST_F(AdviseCommandLineTest, JsonGivesBothSidesChancesAndOnlyTheSideNamed) {
    const CliRun both = run({"advise", legionFile, clansFile, "--json"});
    // Stops here if the command failed, as its output might then not be readable as JSON.
    ASSERT_EQ(both.status, kExitSuccess) << both.err;
    const Json advice = readJson(both.out);
    const Json odds = readJson(run({"odds", legionFile, clansFile, "--json"}).out);
    EXPECT_EQ(advice.at("winsPercent").at("a"), odds.at("sideA").at("winsPercent"));
    EXPECT_EQ(advice.at("winsPercent").at("b"), odds.at("sideB").at("winsPercent"));
    EXPECT_EQ(advice.at("advice").front().at("side"), "a");
    EXPECT_EQ(advice.at("advice").back().at("side"), "b");
    // Without a catalogue: 37 and 38 options, two levels and three growths.
    EXPECT_EQ(changesOf(advice, "a"), 42U);
    EXPECT_EQ(changesOf(advice, "b"), 43U);

    const Json onlyB = readJson(run({"advise", legionFile, clansFile, "--side", "b", "--json"}).out);
    EXPECT_EQ(changesOf(onlyB, "a"), 0U);
    EXPECT_EQ(changesOf(onlyB, "b"), 43U);
    // Naming a side shortens the list of changes but leaves both sides' present chances in the
    // output.
    EXPECT_EQ(onlyB.at("winsPercent"), advice.at("winsPercent"));
}

TEST_F(AdviseCommandLineTest, TextGivesATableForEachSideAdvised) {
    // The option is joined to its value with an equals sign here, while the JSON test passes them
    // as two arguments, so both spellings are covered.
    const CliRun result = run({"advise", legionFile, clansFile, "--side=a"});
    ASSERT_EQ(result.status, kExitSuccess) << result.err;
    EXPECT_EQ(result.err, "");
    // Searching backwards from position 0 can only match at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(result.out.rfind("As the battle stands: Side A wins ", 0), 0U) << result.out;
    EXPECT_NE(result.out.find("\n\nWhat would help Side A (Iron Legion)\n"
                              "    Wins     Gain  Casualties A  Casualties B  Where                Change\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("Side B (Hill Clans)"), std::string::npos);
    // The figures depend on the odds, so only their form is checked: three decimals each, a signed
    // gain, then the row for one level more.
    EXPECT_TRUE(std::regex_search(result.out, std::regex(R"(\n *\d+\.\d{3} % +[+-]\d+\.\d{3} +\d+\.\d{3} %)"
                                                         R"( +\d+\.\d{3} %  Average Troop Level  \+1\n)")))
        << result.out;
}

TEST_F(AdviseCommandLineTest, ASideOtherThanAOrBIsAUsageError) {
    // The letters are case-sensitive, and an empty value is refused like any other wrong one
    // instead of meaning both sides.
    for (const std::string side : {"c", "A", "", "ab", "0"}) {
        const CliRun result = run({"advise", legionFile, clansFile, "--side=" + side});
        EXPECT_EQ(result.status, kExitUsage) << side;
        EXPECT_EQ(result.err,
                  "haldrim-cli: --side takes a or b, not '" + side + "' (see haldrim-cli --help)\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(AdviseCommandLineTest, HelpGivesTheCommandAndItsOption) {
    const std::string help = run({"--help"}).out;
    // The text searched for takes in the end of the usage line before and the start of the one
    // after, which also fixes the command's place in the list.
    EXPECT_NE(help.find("                        [--more-than-a PERCENT] [--more-than-b PERCENT]\n"
                        "       haldrim-cli advise A.Army B.Army [--catalogue PATH] [--side a|b] [--json]\n"
                        "       haldrim-cli fight "),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\nadvise    prints every single change"), std::string::npos);
    EXPECT_NE(help.find("\n  --side a|b        advise: only Side A's or only Side B's changes"),
              std::string::npos);
}

}  // namespace
}  // namespace haldrim::test
