/*
 * Checks what a user of the command line can observe: the exit status, which stream a text goes
 * to, its wording and the figures in it. Tests call run() from the shared fixture and then compare
 * strings or parse the JSON line. Usage errors must leave standard output empty, while start-up
 * notices go to standard error and leave the JSON readable. Where a test depends on the figures,
 * the run has a fixed seed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include "CommandLineFixture.h"
#include "FiguresInIntervals.h"
#include "JsonReading.h"

#include "ui/ProgramVersion.h"

namespace haldrim::test {
namespace {

TEST_F(CommandLineTest, HelpDescribesEveryForm) {
    const std::vector<std::string> forms = {
        "Usage: haldrim-cli rate A.Army B.Army [--catalogue PATH] [--json]\n",
        "       haldrim-cli simulate A.Army B.Army [-n N] [--seed S] [--catalogue PATH] [--json]\n",
        "       haldrim-cli simulate [--mod-a TEXT] [--mod-b TEXT] [-n N] [--seed S] [--json]\n",
        "       haldrim-cli fight A.Army B.Army [--seed S] [--catalogue PATH] [--json] [--apply]\n",
        "       haldrim-cli --help\n",
    };
    // Help is given wherever the flag stands, even after two file names. The first list names its
    // type so that the braced ones after it are taken as the same vector.
    for (const auto& arguments : {std::vector<std::string>{"--help"},
                                  {"simulate", "--help"},
                                  {"-h"},
                                  {"rate", "--help"},
                                  {"rate", "a.Army", "b.Army", "-h"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 0);
        std::size_t at = 0;
        for (const std::string& form : forms) {
            // Each search starts where the last form was found, so the forms must also come in
            // this order. The ASSERT leaves the test at a miss, before npos could serve as a
            // start.
            at = result.out.find(form, at);
            ASSERT_NE(at, std::string::npos) << form;
        }
        EXPECT_TRUE(result.err.empty());
    }
}

TEST_F(CommandLineTest, BadCommandLinesGetOneLineOnStandardErrorAndStatusTwo) {
    // The rows cover missing and surplus file names, options without their value, flags given one,
    // and options of another command. A seed must be a whole number that fits 64 unsigned bits, so
    // 18446744073709551616, one past the largest, is refused, whereas a modifier may be a text
    // such as abc. Army files and typed modifiers exclude each other.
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
        {"fight", "a.Army"},
        {"fight", "a.Army", "b.Army", "-n", "5"},
        {"fight", "a.Army", "b.Army", "--quiet"},
        {"fight", "a.Army", "b.Army", "--mod-a", "1"},
        {"fight", "a.Army", "b.Army", "--apply=1"},
        {"simulate", "a.Army", "b.Army", "--apply"},
        {"rate", "a.Army", "b.Army", "--apply"},
        {"advise", "a.Army"},
        {"advise", "a.Army", "b.Army", "--side"},
        {"simulate", "--swap"},
        {"odds", "--mod-a", "3", "--swap"},
        {"rate", "a.Army", "--swap"},
        {"fight", "a.Army", "b.Army", "--swap=1"},
    };
    for (const auto& arguments : cases) {
        const CliRun result = run(arguments);
        // The first row has no arguments, and back() on an empty vector is undefined.
        const std::string shown = arguments.empty() ? "(none)" : arguments.back();
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_TRUE(result.out.empty()) << shown;
        // With position 0, rfind tests only for a prefix. This also catches empty text, which the
        // next check would let through, since find then gives npos and size() - 1 wraps to the
        // same value.
        EXPECT_EQ(result.err.rfind("haldrim-cli: ", 0), 0U) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

TEST_F(CommandLineTest, VersionIsPrintedAsTheWindowPrintsIt) {
    // Like help, the flag is answered after a command and its files too, and the output is then
    // the version line alone.
    for (const auto& arguments : {std::vector<std::string>{"--version"},
                                  {"rate", "a.Army", "b.Army", "--version"},
                                  {"odds", "--version"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, kExitSuccess) << arguments.back();
        EXPECT_EQ(result.out, "haldrim-cli " + programVersion() + "\n");
        EXPECT_EQ(result.err, "");
    }
    EXPECT_NE(run({"--help"}).out.find("       haldrim-cli --version\n"), std::string::npos);
}

TEST_F(CommandLineTest, AnOptionOfAnotherCommandIsRefusedWithTheOptionsThisOneTakes) {
    // Each message lists the command's options in a fixed order and quotes the refused one without
    // its value, so --seed=4 appears as '--seed'. A short form is quoted as typed: -q stays '-q'.
    // Giving a command a new option therefore changes its text here.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"rate", "a.Army", "b.Army", "--seed", "1"}, "rate takes only --catalogue and --json, not '--seed'"},
        {{"rate", "a.Army", "b.Army", "-q"}, "rate takes only --catalogue and --json, not '-q'"},
        {{"odds", "--quiet"},
         "odds takes only --mod-a, --mod-b, --catalogue, --json, --more-than-a and --more-than-b, not "
         "'--quiet'"},
        {{"odds", "--seed=4"},
         "odds takes only --mod-a, --mod-b, --catalogue, --json, --more-than-a and --more-than-b, not "
         "'--seed'"},
        {{"fight", "a.Army", "b.Army", "-n", "5"},
         "fight takes only --seed, --catalogue, --json and --apply, not '-n'"},
        {{"simulate", "--apply"},
         "simulate takes only --mod-a, --mod-b, -n, --seed, --catalogue, --json and --quiet, not '--apply'"},
        {{"campaign", "a.Army", "b.Army", "--mod-a", "3"},
         "campaign takes only -n, --max-battles, --break-at, --break-at-a, --break-at-b, --withdraw-a, "
         "--withdraw-b, --jobs, --seed, --catalogue, --json and --quiet, not '--mod-a'"},
        {{"advise", "a.Army", "b.Army", "--seed", "1"},
         "advise takes only --catalogue, --side and --json, not '--seed'"},
        {{"odds", "--side", "a"},
         "odds takes only --mod-a, --mod-b, --catalogue, --json, --more-than-a and --more-than-b, not "
         "'--side'"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.status, kExitUsage) << c.message;
        EXPECT_EQ(result.err, std::string("haldrim-cli: ") + c.message + " (see haldrim-cli --help)\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CommandLineTest, ReportHasThirteenLinesWithPlainLineEnds) {
    const CliRun result = run({"simulate", "--mod-a", "3", "-n", "500", "--seed", "7"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.err.empty()) << result.err;
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
    // The report ends in two newlines, which getline turns into an empty thirteenth line, not a
    // fourteenth.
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
    // Index 8 is the value after --seed. The JSON is compared because its unrounded figures show a
    // difference that one decimal could hide.
    otherSeed[8] = "8";
    EXPECT_NE(run(otherSeed).out, first.out);

    const std::vector<std::string> text = {"simulate", "--mod-a=3", "-n=3000", "--seed=7"};
    EXPECT_EQ(run(text).out, run(text).out);
}

TEST_F(CommandLineTest, JsonHoldsTheUnroundedFiguresOfTheReport) {
    const CliRun json = run({"simulate", "--mod-a", "3", "-n", "3000", "--seed", "11", "--json"});
    const CliRun text = run({"simulate", "--mod-a", "3", "-n", "3000", "--seed", "11"});
    // Both runs share a seed and so fight the same battles. Rounding these JSON figures to one
    // decimal must then rebuild the text report exactly.
    const std::vector<double> numbers = jsonNumbers(json.out);
    ASSERT_EQ(numbers.size(), 6U);
    EXPECT_EQ(numbers[0], 3000.0);
    // Side A's wins, Side B's wins and the ties share out all the battles, and the tolerance only
    // absorbs floating-point rounding.
    EXPECT_NEAR(numbers[1] + numbers[3] + numbers[5], 100.0, 1e-9);
    const NumberLocale point;
    const auto f = [&point](double x) { return formatOneDecimal(x, point); };
    const std::string expected = "Battle Results\n--------------\nSide A\n   Wins: " + f(numbers[1]) +
                                 "% of the time\n   Average casualties: " + f(numbers[2]) +
                                 "%\n\nSide B\n   Wins: " + f(numbers[3]) +
                                 "% of the time\n   Average casualties: " + f(numbers[4]) +
                                 "%\n\nTied:\n   " + f(numbers[5]) + "% of the time\n\n";
    EXPECT_EQ(text.out, expected);
}

// One battle, all wins with no casualties and an ordinary run: every figure
// stands inside its own interval, and only a spread of battles widens it.
TEST_F(CommandLineTest, JsonGivesEveryFigureItsIntervalEvenForDegenerateRuns) {
    // casualtiesSpread says whether the casualty intervals must have width. A single battle has
    // nothing to spread, and with the huge modifier no battle costs either side casualties, so
    // both ends coincide.
    const struct {
        std::vector<std::string> options;
        bool casualtiesSpread;
    } cases[] = {
        {{"--mod-a", "3", "-n", "2000"}, true},
        {{"--mod-a", "3", "-n", "1"}, false},
        {{"--mod-a", "99999999999", "-n", "500"}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"simulate", "--json", "--seed", "7"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun result = run(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const Json json = readJson(result.out);
        int checked = 0;
        expectFiguresInsideTheirIntervals(json, "", checked);
        // Two figures for each side and the ties make five. Without this count, a figure that the
        // helper never reached would pass unnoticed.
        EXPECT_EQ(checked, 5) << result.out;
        for (const char* side : {"sideA", "sideB"}) {
            const Json& casualties = json[side]["averageCasualtiesCi95"];
            EXPECT_EQ(casualties[1].get<double>() > casualties[0].get<double>(), c.casualtiesSpread)
                << result.out;
            const Json& wins = json[side]["winsPercentCi95"];
            // Even 500 wins out of 500 leave an interval from about 99.24 to 100, which is 0.76
            // points wide, so 0.5 is a bound that all three rows clear.
            EXPECT_GT(wins[1].get<double>() - wins[0].get<double>(), 0.5) << "a sample never pins a share";
        }
    }
}

TEST_F(CommandLineTest, TextsAreTypedIntoTheWindowsBoxes) {
    // A count of 12.5 is cut to 12 battles, and 0, abc and -5 each run one. A winsA of -1 leaves
    // the shares unchecked, as a single battle without modifiers can go either way. In the other
    // rows the modifiers lie so far apart that one side wins every time.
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
    // jsonNumbers() accepts a single line only, so this also shows that the notice stayed off
    // standard output.
    EXPECT_EQ(jsonNumbers(result.out).size(), 6U);
}

TEST_F(CommandLineTest, ACatalogueCutShortSaysSoInOneLineOnStandardError) {
    const std::string path = (folder() / "long-catalogue.txt").string();
    std::string catalogue;
    // These are 10002 entries of two lines each, two more than the 10000 that are read, hence the
    // 2 in the notice. The file has its own name, so modif.txt stays empty for the other tests.
    for (int entry = 1; entry <= 10002; ++entry) {
        catalogue += "Entry\r\n1\r\n";
    }
    writeBytes(path, catalogue);
    const CliRun result = run({"simulate", "-n", "10", "--json", "--catalogue", path});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err,
              "haldrim-cli: Catalogue Cut Short: Only the first 10000 entries of the catalogue '" + path +
                  "' were read; 2 more were left out.\n");
    EXPECT_EQ(jsonNumbers(result.out).size(), 6U);
}

// Army files saved in a folder of each test's own, as the window saves them.

}  // namespace
}  // namespace haldrim::test
