#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "CommandLineFixture.h"

namespace haldrim::test {
namespace {

// Odds of one side's advice and of the army files changed by hand, as the
// JSON lines give them.
struct Figures {
    std::string wins;
    std::string casualtiesA;
    std::string casualtiesB;

    bool operator==(const Figures&) const = default;
};

class AdviseCommandLineTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        legion = army("Iron Legion", {{"Pikemen", 205}, {"Archers", 45}}, 6.0F);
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

    // The text after key up to the next comma or closing brace, from at on.
    static std::string valueAfter(const std::string& json, const std::string& key, std::size_t at) {
        const std::size_t found = json.find(key, at);
        if (found == std::string::npos) {
            ADD_FAILURE() << key << " not in " << json;
            return {};
        }
        const std::size_t begin = found + key.size();
        return json.substr(begin, json.find_first_of(",}", begin) - begin);
    }

    static Figures adviceFigures(const std::string& json, const std::string& side, const std::string& kind,
                                 const std::string& change) {
        const std::string entry =
            R"({"side":")" + side + R"(","kind":")" + kind + R"(","change":")" + change + R"(",)";
        const std::size_t at = json.find(entry);
        if (at == std::string::npos) {
            ADD_FAILURE() << entry << " not in " << json;
            return {};
        }
        return {valueAfter(json, R"("winsPercent":)", at), valueAfter(json, R"("casualtiesA":)", at),
                valueAfter(json, R"("casualtiesB":)", at)};
    }

    static Figures oddsFigures(const std::string& json, int side) {
        const std::size_t sideA = json.find(R"("sideA":)");
        const std::size_t sideB = json.find(R"("sideB":)");
        return {valueAfter(json, R"("winsPercent":)", side == 0 ? sideA : sideB),
                valueAfter(json, R"("averageCasualties":)", sideA),
                valueAfter(json, R"("averageCasualties":)", sideB)};
    }

    ArmyRecord legion;
    ArmyRecord clans;
    std::string legionFile;
    std::string clansFile;
};

TEST_F(AdviseCommandLineTest, EachKindOfAdviceGivesTheOddsOfTheArmyFileChangedByHand) {
    const std::string advice = run(withCatalogue({"advise", legionFile, clansFile, "--json"})).out;
    const struct {
        int side;
        const char* kind;
        const char* change;
        void (*changeByHand)(ArmyRecord&);
    } cases[] = {
        {0, "option", "Highly Disciplined (2-4): +2",
         [](ArmyRecord& army) {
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
             army.MiscChk[5] = 1;
             army.MiscVal[5] = 3;
         }},
        {0, "level", "-1", [](ArmyRecord& army) { army.AvgLevel = 5.0F; }},
        {1, "level", "+1", [](ArmyRecord& army) { army.AvgLevel = 5.0F; }},
        {0, "soldiers", "+10%",
         [](ArmyRecord& army) {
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
        ArmyRecord changed = c.side == 0 ? legion : clans;
        c.changeByHand(changed);
        const std::string changedFile = save(changed, "changed.Army");
        const std::string odds = run(withCatalogue({"odds", c.side == 0 ? changedFile : legionFile,
                                                    c.side == 0 ? clansFile : changedFile, "--json"}))
                                     .out;
        EXPECT_EQ(adviceFigures(advice, c.side == 0 ? "a" : "b", c.kind, c.change), oddsFigures(odds, c.side))
            << c.change;
    }
}

TEST_F(AdviseCommandLineTest, JsonStartsWithBothSidesChancesAndListsOnlyTheSideNamed) {
    const CliRun both = run({"advise", legionFile, clansFile, "--json"});
    ASSERT_EQ(both.status, kExitSuccess) << both.err;
    const CliRun odds = run({"odds", legionFile, clansFile, "--json"});
    const std::string standing = R"({"winsPercent":{"a":)" + oddsFigures(odds.out, 0).wins + R"(,"b":)" +
                                 oddsFigures(odds.out, 1).wins + R"(},"advice":[{"side":"a","kind":")";
    EXPECT_EQ(both.out.rfind(standing, 0), 0U) << both.out;
    EXPECT_EQ(both.out.substr(both.out.size() - 4), "}]}\n");
    EXPECT_EQ(both.out.find('\n'), both.out.size() - 1);

    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    };
    const std::string onlyB = run({"advise", legionFile, clansFile, "--side", "b", "--json"}).out;
    EXPECT_EQ(count(onlyB, R"("side":"a")"), 0U);
    EXPECT_EQ(count(onlyB, R"("side":"b")"), count(both.out, R"("side":"b")"));
    // Without a catalogue: 37 and 38 options, two levels and three growths.
    EXPECT_EQ(count(both.out, R"("side":"a")"), 42U);
    EXPECT_EQ(count(both.out, R"("side":"b")"), 43U);
}

TEST_F(AdviseCommandLineTest, TextGivesATableForEachSideAdvised) {
    const CliRun result = run({"advise", legionFile, clansFile, "--side=a"});
    ASSERT_EQ(result.status, kExitSuccess) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.rfind("As the battle stands: Side A wins ", 0), 0U) << result.out;
    EXPECT_NE(result.out.find("\n\nWhat would help Side A (Iron Legion)\n"
                              "    Wins     Gain  Casualties A  Casualties B  Where                Change\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("Side B (Hill Clans)"), std::string::npos);
    EXPECT_TRUE(std::regex_search(result.out, std::regex(R"(\n *\d+\.\d{3} % +[+-]\d+\.\d{3} +\d+\.\d{3} %)"
                                                         R"( +\d+\.\d{3} %  Average Troop Level  \+1\n)")))
        << result.out;
}

TEST_F(AdviseCommandLineTest, ABadSideOrASideForAnotherCommandIsAUsageError) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"advise", "a.Army", "b.Army", "--side", "c"}, "--side takes a or b, not 'c'"},
        {{"advise", "a.Army", "b.Army", "--side=A"}, "--side takes a or b, not 'A'"},
        {{"advise", "a.Army", "b.Army", "--side="}, "--side takes a or b, not ''"},
        {{"advise", "a.Army", "b.Army", "--side"}, "missing value of option '--side'"},
        {{"advise", "a.Army"}, "advise needs two army files, Side A's and Side B's"},
        {{"advise", "a.Army", "b.Army", "--seed", "1"},
         "advise takes only --catalogue, --side and --json, not '--seed'"},
        {{"odds", "--side", "a"}, "odds takes only --mod-a, --mod-b, --catalogue and --json, not '--side'"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.status, kExitUsage) << c.message;
        EXPECT_EQ(result.err, std::string("haldrim-cli: ") + c.message + " (see haldrim-cli --help)\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(AdviseCommandLineTest, HelpGivesTheCommandAndItsOption) {
    const std::string help = run({"--help"}).out;
    EXPECT_NE(help.find("       haldrim-cli odds A.Army B.Army [--catalogue PATH] [--json]\n"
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
