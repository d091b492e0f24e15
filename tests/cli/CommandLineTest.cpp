#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../files/TempFolder.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"
#include "files/ArmyFileCodec.h"
#include "cli/CommandLine.h"

namespace haldrim::test {
namespace {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// A program folder with an empty catalogue, so start-up has nothing to say.
class CommandLineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder() =
            std::filesystem::temp_directory_path() / ("haldrim-cli-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder());
        std::ofstream(folder() / "modif.txt");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }

    static std::filesystem::path& folder() {
        static std::filesystem::path path;
        return path;
    }

    static CliRun run(const std::vector<std::string>& arguments, const std::string& programFolder = folder(),
                      const RunEnvironment& environment = {}) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runCommandLine(arguments, programFolder, out, err, environment);
        return {status, out.str(), err.str()};
    }

    // A terminal whose clock moves on by step seconds each time it is read.
    static RunEnvironment terminal(double step, std::function<bool()> stopRequested = {}) {
        auto now = std::make_shared<double>(0.0);
        return {true, [now, step] { return *now += step; }, std::move(stopRequested)};
    }

    // The numbers of a --json line, in the order they stand.
    static std::vector<double> jsonNumbers(const std::string& line) {
        static const std::regex pattern(
            R"(\{"battles":(\d+),"sideA":\{"winsPercent":([^,]+),"averageCasualties":([^}]+)\},)"
            R"("sideB":\{"winsPercent":([^,]+),"averageCasualties":([^}]+)\},"tiesPercent":([^}]+)\}\n)");
        std::smatch match;
        if (!std::regex_match(line, match, pattern)) {
            ADD_FAILURE() << "not the JSON line: " << line;
            return {};
        }
        std::vector<double> numbers;
        for (std::size_t i = 1; i < match.size(); ++i) {
            const std::string text = match[i].str();
            double value = 0.0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
            numbers.push_back(value);
        }
        return numbers;
    }
};

TEST_F(CommandLineTest, HelpDescribesEveryForm) {
    const std::vector<std::string> forms = {
        "Usage: haldrim-cli rate A.Army B.Army [--catalogue PATH] [--json]\n",
        "       haldrim-cli simulate A.Army B.Army [-n N] [--seed S] [--catalogue PATH] [--json]\n",
        "       haldrim-cli simulate [--mod-a TEXT] [--mod-b TEXT] [-n N] [--seed S] [--json]\n",
        "       haldrim-cli --help\n",
    };
    for (const auto& arguments : {std::vector<std::string>{"--help"},
                                  {"simulate", "--help"},
                                  {"-h"},
                                  {"rate", "--help"},
                                  {"rate", "a.Army", "b.Army", "-h"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 0);
        std::size_t at = 0;
        for (const std::string& form : forms) {
            at = result.out.find(form, at);
            ASSERT_NE(at, std::string::npos) << form;
        }
        EXPECT_TRUE(result.err.empty());
    }
}

TEST_F(CommandLineTest, BadCommandLinesGetOneLineOnStandardErrorAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fight"},
        {"simulate", "--bogus"},
        {"simulate", "extra"},
        {"simulate", "-n"},
        {"simulate", "--mod-a"},
        {"simulate", "--seed", "abc"},
        {"simulate", "--seed", "-1"},
        {"simulate", "--seed", "7x"},
        {"simulate", "--seed", ""},
        {"simulate", "--seed", "18446744073709551616"},
        {"simulate", "--json=yes"},
        {"simulate", "a.Army"},
        {"simulate", "a.Army", "b.Army", "c.Army"},
        {"simulate", "a.Army", "b.Army", "--mod-a", "3"},
        {"simulate", "--mod-b=3", "a.Army", "b.Army"},
        {"rate"},
        {"rate", "a.Army"},
        {"rate", "a.Army", "b.Army", "c.Army"},
        {"rate", "a.Army", "b.Army", "-n", "5"},
        {"rate", "a.Army", "b.Army", "--seed", "1"},
        {"rate", "a.Army", "b.Army", "--mod-a", "1"},
        {"rate", "a.Army", "b.Army", "--catalogue"},
        {"rate", "a.Army", "b.Army", "--json=1"},
        {"rate", "--", "a.Army", "b.Army", "--json"},
        {"rate", "a.Army", "b.Army", "--quiet"},
        {"simulate", "--quiet=1"},
    };
    for (const auto& arguments : cases) {
        const CliRun result = run(arguments);
        const std::string shown = arguments.empty() ? "(none)" : arguments.back();
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_TRUE(result.out.empty()) << shown;
        EXPECT_EQ(result.err.rfind("haldrim-cli: ", 0), 0U) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

TEST_F(CommandLineTest, ReportHasThirteenLinesWithPlainLineEnds) {
    const CliRun result = run({"simulate", "--mod-a", "3", "-n", "500", "--seed", "7"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.err.empty()) << result.err;
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
    std::istringstream lines(result.out);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) {
        read.push_back(line);
    }
    ASSERT_EQ(read.size(), 13U);
    EXPECT_EQ(read[0], "Battle Results");
    EXPECT_EQ(read[2], "Side A");
    EXPECT_EQ(read[6], "Side B");
    EXPECT_EQ(read[10], "Tied:");
    EXPECT_TRUE(read[12].empty());
}

TEST_F(CommandLineTest, SameSeedGivesTheSameOutput) {
    const std::vector<std::string> json = {"simulate", "--mod-a", "3",      "--mod-b", "0",
                                           "-n",       "3000",    "--seed", "7",       "--json"};
    const CliRun first = run(json);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(run(json).out, first.out);
    std::vector<std::string> otherSeed = json;
    otherSeed[8] = "8";
    EXPECT_NE(run(otherSeed).out, first.out);

    const std::vector<std::string> text = {"simulate", "--mod-a=3", "-n=3000", "--seed=7"};
    EXPECT_EQ(run(text).out, run(text).out);
}

TEST_F(CommandLineTest, JsonHoldsTheUnroundedFiguresOfTheReport) {
    const CliRun json = run({"simulate", "--mod-a", "3", "-n", "3000", "--seed", "11", "--json"});
    const CliRun text = run({"simulate", "--mod-a", "3", "-n", "3000", "--seed", "11"});
    const std::vector<double> numbers = jsonNumbers(json.out);
    ASSERT_EQ(numbers.size(), 6U);
    EXPECT_EQ(numbers[0], 3000.0);
    EXPECT_NEAR(numbers[1] + numbers[3] + numbers[5], 100.0, 1e-9);
    const NumberLocale point;
    const auto f = [&point](double x) { return FormatOneDecimal(x, point); };
    const std::string expected = "Battle Results\n--------------\nSide A\n   Wins: " + f(numbers[1]) +
                                 "% of the time\n   Average casualties: " + f(numbers[2]) +
                                 "%\n\nSide B\n   Wins: " + f(numbers[3]) +
                                 "% of the time\n   Average casualties: " + f(numbers[4]) +
                                 "%\n\nTied:\n   " + f(numbers[5]) + "% of the time\n\n";
    EXPECT_EQ(text.out, expected);
}

TEST_F(CommandLineTest, TextsAreTypedIntoTheWindowsBoxes) {
    const struct {
        std::vector<std::string> options;
        double battles;
        double winsA;
        double winsB;
    } cases[] = {
        {{"--mod-a", "100"}, 1000, 100, 0},
        {{"--mod-b", "+100", "-n", "1e3"}, 1000, 0, 100},
        {{"--mod-a", "abc", "--mod-b", "-99999", "-n", "12.5"}, 12, 100, 0},
        {{"-n", "0"}, 1, -1, -1},
        {{"-n", "abc"}, 1, -1, -1},
        {{"-n", "-5"}, 1, -1, -1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"simulate", "--json", "--seed", "3"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 0);
        const std::vector<double> numbers = jsonNumbers(result.out);
        ASSERT_EQ(numbers.size(), 6U);
        EXPECT_EQ(numbers[0], c.battles) << c.options.back();
        if (c.winsA >= 0) {
            EXPECT_EQ(numbers[1], c.winsA) << c.options.back();
            EXPECT_EQ(numbers[3], c.winsB) << c.options.back();
        }
    }
}

TEST_F(CommandLineTest, StartUpNoticesGoToStandardErrorAndTheRunGoesOn) {
    const CliRun result = run({"simulate", "-n", "10", "--json"}, (folder() / "missing").string());
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("haldrim-cli: File Not Found: File '"), std::string::npos) << result.err;
    EXPECT_EQ(jsonNumbers(result.out).size(), 6U);
}

// Army files saved in a folder of each test's own, as the window saves them.
class ArmyFilesTest : public CommandLineTest {
protected:
    std::string save(const ArmyRecord& army, std::string_view name) const {
        const std::string path = files.file(name);
        writeBytes(path, EncodeArmy(army).bytes);
        return path;
    }

    struct Unit {
        std::string type;
        std::int32_t count;
    };

    static ArmyRecord army(std::string name, const std::vector<Unit>& units, float level) {
        ArmyRecord army;
        army.ArmyName = std::move(name);
        for (std::size_t i = 0; i < units.size(); ++i) {
            army.UnitType[i] = units[i].type;
            army.UnitNum[i] = units[i].count;
        }
        army.AvgLevel = level;
        return army;
    }

    // 300 soldiers of level 6, Highly Disciplined at +3. The totals stored in
    // the file are stale on purpose: loading recomputes them.
    static ArmyRecord legion() {
        ArmyRecord legion = army("Iron Legion", {{"Pikemen", 200}, {"Archers", 100}}, 6.0F);
        legion.OptVal[3] = -1;
        legion.OptResult[0] = 3;
        legion.TotalNo = 5;
        legion.RatioBonus = 7;
        legion.TotalMod = -50;
        return legion;
    }

    static ArmyRecord clans() { return army("Hill Clans", {{"Spearmen", 100}}, 2.0F); }

    static std::size_t lineCount(const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    TempFolder files;
};

constexpr char kLegionJson[] =
    R"({"name":"Iron Legion","totalNo":300,"ratioBonus":4,"levelBonus":3,"totalMod":10})";
constexpr char kClansJson[] =
    R"({"name":"Hill Clans","totalNo":100,"ratioBonus":0,"levelBonus":0,"totalMod":0})";

TEST_F(ArmyFilesTest, RateRecomputesBothSidesAsTheArmyTabsShowThem) {
    const std::string legionFile = save(legion(), "legion.Army");
    const std::string clansFile = save(clans(), "clans.Army");
    const struct {
        std::string sideA;
        std::string sideB;
        std::string expected;
    } cases[] = {
        {legionFile, clansFile,
         std::string(R"({"sideA":)") + kLegionJson + R"(,"sideB":)" + kClansJson +
             R"(,"ratioText":"3.0:1"})"},
        {clansFile, legionFile,
         std::string(R"({"sideA":)") + kClansJson + R"(,"sideB":)" + kLegionJson +
             R"(,"ratioText":"< 1:1"})"},
        {clansFile, clansFile,
         std::string(R"({"sideA":)") + kClansJson + R"(,"sideB":)" + kClansJson + R"(,"ratioText":"1.0:1"})"},
    };
    for (const auto& c : cases) {
        const CliRun result = run({"rate", c.sideA, c.sideB, "--json"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.expected + "\n");
        EXPECT_TRUE(result.err.empty()) << result.err;
    }
}

TEST_F(ArmyFilesTest, RateWithoutJsonPrintsATable) {
    const CliRun result = run({"rate", save(legion(), "legion.Army"), save(clans(), "clans.Army")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "                   Side A       Side B\n"
              "Army               Iron Legion  Hill Clans\n"
              "Soldiers           300          100\n"
              "Troop ratio bonus  +4           +0\n"
              "Experience bonus   +3           +0\n"
              "Total modifier     10           0\n"
              "\n"
              "Troop ratio on the army tab of Side A: 3.0:1\n");
}

TEST_F(ArmyFilesTest, NamesAreEscapedForJson) {
    ArmyRecord army = clans();
    army.ArmyName = "The \"Grey\"\t\\ H\xC3\xB4st";
    const std::string file = save(army, "grey.Army");
    const CliRun result = run({"rate", file, file, "--json"});
    EXPECT_EQ(result.status, 0);
    const std::string name = R"("name":"The \"Grey\"\u0009\\ H)"
                             "\xC3\xB4"
                             R"(st")";
    EXPECT_EQ(result.out.find(name), result.out.find("sideA") + 8) << result.out;
    EXPECT_NE(result.out.find(name, result.out.find("sideB")), std::string::npos) << result.out;
}

TEST_F(ArmyFilesTest, ArmyFilesThatCannotBeReadFailWithOneLine) {
    const std::string good = save(clans(), "clans.Army");
    const std::string truncated = files.file("truncated.Army");
    writeBytes(truncated, EncodeArmy(legion()).bytes.substr(0, 1000));
    const std::string empty = files.file("empty.Army");
    writeBytes(empty, "");
    const std::string locked = save(clans(), "locked.Army");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    struct Case {
        std::string sideA;
        std::string sideB;
        std::string failing;
        std::string says;
    };
    std::vector<Case> cases = {
        {files.file("missing.Army"), good, files.file("missing.Army"), "File not found."},
        {good, files.file("missing.Army"), files.file("missing.Army"), "File not found."},
        {files.path().string(), good, files.path().string(), "File not found."},
        {truncated, good, truncated, "Error!: Error 1001: 'This is not a complete army file (offset "},
        {good, empty, empty, "Error!: Error 1001: 'This is not a complete army file (offset 0)'."},
    };
    if (!runningAsRoot()) {
        cases.push_back(
            {locked, good, locked, "Error!: Error 13: 'Permission denied'. Raised while Loading an army"});
    }
    for (const Case& c : cases) {
        for (const auto& command : {std::vector<std::string>{"rate", c.sideA, c.sideB},
                                    {"simulate", c.sideA, c.sideB, "-n", "10", "--json"}}) {
            const CliRun result = run(command);
            EXPECT_EQ(result.status, 1) << c.failing;
            EXPECT_TRUE(result.out.empty()) << result.out;
            EXPECT_EQ(result.err.rfind("haldrim-cli: " + c.failing + ": ", 0), 0U) << result.err;
            EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
            // The advice on the dialog's buttons means nothing here.
            EXPECT_EQ(result.err.find("Press Ignore"), std::string::npos) << result.err;
            EXPECT_EQ(lineCount(result.err), 1U) << result.err;
        }
    }
}

TEST_F(ArmyFilesTest, TheCatalogueGivesTheRowsThatCount) {
    ArmyRecord army = legion();
    army.MiscChk[1] = 1;
    army.MiscVal[1] = 2;
    army.MiscChk[2] = 0;
    army.MiscVal[2] = 5;
    const std::string sideA = save(army, "camp.Army");
    const std::string sideB = save(clans(), "clans.Army");
    const std::string catalogue = "Fortified camp\r\n7|1,3\r\nNight attack\r\n8|-2\r\n";
    writeBytes(files.file("small catalogue.txt"), catalogue);
    const std::string besideProgram = files.file("program");
    std::filesystem::create_directory(besideProgram);
    writeBytes(besideProgram + "/modif.txt", catalogue);
    writeBytes(files.file("empty.txt"), "");

    const struct {
        std::vector<std::string> options;
        std::string programFolder;
        int totalMod;
    } cases[] = {
        {{}, folder().string(), 10},
        {{"--catalogue", files.file("small catalogue.txt")}, folder().string(), 12},
        {{}, besideProgram, 12},
        {{"--catalogue=" + files.file("empty.txt")}, besideProgram, 10},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"rate", sideA, sideB, "--json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun result = run(arguments, c.programFolder);
        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.out.find("\"totalMod\":" + std::to_string(c.totalMod) + "}"), std::string::npos)
            << result.out;
        EXPECT_TRUE(result.err.empty()) << result.err;
    }
}

TEST_F(ArmyFilesTest, AChosenCatalogueThatCannotBeReadFails) {
    const std::string sideA = save(legion(), "legion.Army");
    const std::string missing = files.file("missing.txt");
    // A pipe without a writer would block a reader that opened it.
    const std::string pipe = files.file("pipe.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& catalogue : {missing, files.path().string(), pipe, std::string("/dev/zero")}) {
        const CliRun result = run({"rate", sideA, sideA, "--catalogue", catalogue});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(result.err.rfind("haldrim-cli: " + catalogue + ": ", 0), 0U) << result.err;
        EXPECT_EQ(lineCount(result.err), 1U) << result.err;
    }
}

TEST_F(ArmyFilesTest, SimulateFightsWithTheTotalsOfTheFiles) {
    const std::string sideA = save(legion(), "legion.Army");
    const std::string sideB = save(clans(), "clans.Army");
    const std::vector<std::string> onFiles = {"simulate", sideA,    sideB, "-n",
                                              "2000",     "--seed", "7",   "--json"};
    const CliRun first = run(onFiles);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.err.empty()) << first.err;
    EXPECT_EQ(run(onFiles).out, first.out);
    // The loaded totals, 10 and 0, reach the combat tab as typed ones would.
    EXPECT_EQ(run({"simulate", "--mod-a", "10", "--mod-b", "0", "-n", "2000", "--seed", "7", "--json"}).out,
              first.out);
    EXPECT_NE(run({"simulate", sideB, sideA, "-n", "2000", "--seed", "7", "--json"}).out, first.out);

    const CliRun report = run({"simulate", "-n", "50", "--seed", "7", "--", sideA, sideB});
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.out.rfind("Battle Results\n", 0), 0U) << report.out;
    EXPECT_EQ(lineCount(report.out), 13U);
}

TEST_F(CommandLineTest, ALongRunShowsItsProgressOnATerminalAndWipesIt) {
    const std::vector<std::string> arguments{"simulate", "-n", "20000", "--seed", "4"};
    const CliRun plain = run(arguments);
    const CliRun shown = run(arguments, folder(), terminal(0.5));
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out, plain.out);
    EXPECT_NE(shown.err.find("\r8192 of 20000 battles, about 2 s left"), std::string::npos) << shown.err;
    EXPECT_EQ(shown.err.back(), '\r');
    EXPECT_EQ(shown.err.find('\n'), std::string::npos);

    for (const std::vector<std::string>& quiet :
         {std::vector<std::string>{"simulate", "-n", "20000", "--quiet"},
          {"simulate", "-n", "20000", "-q", "--json"}}) {
        EXPECT_EQ(run(quiet, folder(), terminal(0.5)).err, "");
    }
    RunEnvironment notATerminal = terminal(0.5);
    notATerminal.errorIsTerminal = false;
    EXPECT_EQ(run(arguments, folder(), notATerminal).err, "");
}

TEST_F(CommandLineTest, CtrlCStopsARunWhichReportsTheBattlesFought) {
    const auto stopAtOnce = [] { return true; };
    const CliRun text = run({"simulate", "-n", "50000", "--seed", "4"}, folder(), terminal(0.0, stopAtOnce));
    EXPECT_EQ(text.status, kExitInterrupted);
    const std::string mark = "Stopped after 4096 of 50000 battles.\n\n";
    ASSERT_EQ(text.out.substr(0, mark.size()), mark);
    EXPECT_EQ(text.out.substr(mark.size()), run({"simulate", "-n", "4096", "--seed", "4"}).out);

    const CliRun json =
        run({"simulate", "-n", "50000", "--seed", "4", "--json"}, folder(), terminal(0.0, stopAtOnce));
    EXPECT_EQ(json.status, kExitInterrupted);
    EXPECT_EQ(json.out.rfind("{\"battles\":4096,", 0), 0U) << json.out;
    EXPECT_NE(json.out.find(",\"stopped\":true,\"battlesAsked\":50000}\n"), std::string::npos) << json.out;

    const CliRun whole = run({"simulate", "-n", "4096", "--json"}, folder(), terminal(0.0, stopAtOnce));
    EXPECT_EQ(whole.status, 0) << "the last battle was fought: nothing was stopped";
    EXPECT_EQ(whole.out.find("stopped"), std::string::npos);
}

}  // namespace
}  // namespace haldrim::test
