/*
 * Tests the campaign command, which fights many series of battles between two armies and reports
 * who is left standing. The fixture saves three armies of very different size, and the tests pair
 * them so that the result is either certain or can be bounded. JSON figures are read through
 * number() or readJson(), while text output is matched by its opening or by parts of it. Between
 * them the tests cover repeatability by seed and by thread count, the ways a campaign ends,
 * stopping early, the intervals, progress messages and refused options.
 */
#include <gtest/gtest.h>
#include <optional>

#include "CommandLineFixture.h"
#include "FiguresInIntervals.h"
#include "JsonReading.h"

namespace haldrim::test {
namespace {

class CampaignCommandTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        wolves = save(army("Wolves", {{"Riders", 60}, {"Bowmen", 30}}, 2.0F), "wolves.Army");
        // An army without units falls in the first battle, which lets a test expect exact results
        // whatever the dice say.
        empty = save(army("Nobody", {}, 1.0F), "nobody.Army");
        // With this many soldiers neither side is wiped out in a few battles, so the cap, a break
        // point or a withdrawal decides the end instead.
        giants = save(army("Giants", {{"Giants", 100000}}, 1.0F), "giants.Army");
    }

    // The number at pointer in a --json line.
    static double number(const std::string& json, const std::string& pointer) {
        // at() throws when the pointer leads nowhere, and get() throws when the value is not a
        // number, so a missing figure fails the test instead of reading as 0.
        return readJson(json).at(Json::json_pointer(pointer)).get<double>();
    }

    std::string wolves;
    std::string empty;
    std::string giants;
};

TEST_F(CampaignCommandTest, JsonAccountsForEveryCampaignAndRepeatsWithTheSeed) {
    const std::vector<std::string> arguments{"campaign", wolves,   wolves, "-n",
                                             "400",      "--seed", "9",    "--json"};
    const CliRun first = run(arguments);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(first.err.empty()) << first.err;
    // rfind with a start position of 0 can match only at the very beginning, so a result of 0
    // means that the output starts with this text. The same test is used throughout the file. No
    // --max-battles was given, so the 20 is the default.
    EXPECT_EQ(first.out.rfind("{\"campaigns\":400,\"maxBattles\":20,\"breakAtPercent\":0,\"sideA\":{", 0), 0U)
        << first.out;
    const double a = number(first.out, "/sideA/lastStandingPercent");
    const double b = number(first.out, "/sideB/lastStandingPercent");
    // Each campaign ends with A standing, B standing or neither, so the three shares must add up
    // to 100. The tolerance allows for floating-point rounding only.
    EXPECT_NEAR(a + b + number(first.out, "/neitherPercent"), 100.0, 1e-9);
    // Both sides are the same army, so neither may be shut out. The bound is loose because the
    // exact share depends on the dice.
    EXPECT_GT(a, 10.0);
    EXPECT_GT(b, 10.0);
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1);
    EXPECT_EQ(run(arguments).out, first.out);
}

struct EndCase {
    const char* name;
    // The first entry is not passed on: it chooses Side A's army, where "empty" means the army
    // without units and other words mean Giants. The list must therefore never be empty.
    std::vector<std::string> options;
    std::optional<double> lastStandingA;  // none where the dice decide
    // The share of campaigns, in percent, that run into the limit on battles.
    double capReached;
    double averageBattles;
};

class CampaignEndTest : public CampaignCommandTest, public testing::WithParamInterface<EndCase> {};

// Side B is Giants in every case; Side A is named by the case's first option.
TEST_P(CampaignEndTest, EndsAsAsked) {
    const EndCase& c = GetParam();
    std::vector<std::string> arguments{
        "campaign", c.options[0] == "empty" ? empty : giants, giants, "-n", "50", "--json"};
    // Starts from the second entry, since the first has already been used to pick the army.
    arguments.insert(arguments.end(), c.options.begin() + 1, c.options.end());
    const CliRun result = run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    if (c.lastStandingA) {
        EXPECT_EQ(number(result.out, "/sideA/lastStandingPercent"), *c.lastStandingA);
    }
    // Comparing doubles exactly works here because all 50 campaigns end alike. In the Cap case
    // each lasts 3 battles, so the average is 150 / 50 = 3.
    EXPECT_EQ(number(result.out, "/capReachedPercent"), c.capReached);
    EXPECT_EQ(number(result.out, "/averageBattles"), c.averageBattles);
}

// With the empty army Side A falls in the first battle. In the Cap case both sides stand after
// three battles, so Side A is last standing in 0 % and the cap is reached in 100 %. With a break
// point of 100 the first loss ends the campaign, but either side may be the loser, so Side A's
// share is left open. That case also covers the --break-at=100 spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignEndTest,
    testing::Values(EndCase{"EmptyArmyAtOnce", {"empty"}, 0.0, 0.0, 1.0},
                    EndCase{"Cap", {"giants", "--max-battles", "3"}, 0.0, 100.0, 3.0},
                    EndCase{"WholeArmyBreakPoint", {"giants", "--break-at=100"}, std::nullopt, 0.0, 1.0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CampaignCommandTest, TextSaysWhoIsLeftStandingAndWhatSurvives) {
    // Seeded: a victor can still fall, after two natural ones on its casualty rolls.
    const CliRun result = run({"campaign", wolves, empty, "-n", "20", "--max-battles", "1", "--seed", "3"});
    ASSERT_EQ(result.status, 0) << result.err;
    // A cap of 1 brings out the singular "1 battle" in both places where the cap is named.
    EXPECT_EQ(result.out.rfind("20 campaigns of up to 1 battle; a side falls when annihilated.\n\n"
                               "Side A (Wolves) is left standing: 100.0 %\n"
                               "Side B (Nobody) is left standing: 0.0 %\n"
                               "Neither side: 0.0 % (both fell in the same battle 0.0 %, both still standing "
                               "after 1 battle 0.0 %)\n"
                               "Average number of battles: 1.0\n",
                               0),
              0U)
        << result.out;
    EXPECT_NE(result.out.find("Side B (Nobody)\n   no units\n"), std::string::npos) << result.out;
    // Stops before the average number of survivors, which depends on the casualty rolls.
    EXPECT_NE(result.out.find("   Riders: 60, then "), std::string::npos) << result.out;
}

TEST_F(CampaignCommandTest, CtrlCReportsOnTheCampaignsFought) {
    RunEnvironment stopping;
    // The stop is asked for from the outset, yet 256 campaigns are still fought and reported. The
    // command checks for it between groups of campaigns and not after each one.
    stopping.stopRequested = [] { return true; };
    const CliRun text = run({"campaign", wolves, wolves, "-n", "1000"}, folder(), stopping);
    EXPECT_EQ(text.status, kExitInterrupted);
    EXPECT_EQ(text.out.rfind("Stopped after 256 of 1000 campaigns.\n\n256 campaigns of up to 20 battles", 0),
              0U)
        << text.out;
    const CliRun json = run({"campaign", wolves, wolves, "-n", "1000", "--json"}, folder(), stopping);
    EXPECT_EQ(json.status, kExitInterrupted);
    // The closing brace and line end are part of the match, so the two extra keys must come last
    // in the document.
    EXPECT_NE(json.out.find(",\"stopped\":true,\"campaignsAsked\":1000}\n"), std::string::npos) << json.out;
}

TEST_F(CampaignCommandTest, TheSameSeedPrintsTheSameForAnyNumberOfThreads) {
    const std::vector<std::string> arguments{"campaign", wolves, wolves, "-n", "700", "--seed", "21"};
    // This run names no --jobs, so the default number of threads is held to the same output as 1,
    // 2 and 16.
    const CliRun one = run({arguments.begin(), arguments.end()});
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* jobs : {"1", "2", "16"}) {
        std::vector<std::string> threaded = arguments;
        threaded.insert(threaded.end(), {"--jobs", jobs});
        EXPECT_EQ(run(threaded).out, one.out) << jobs;
    }
}

// Every battle costs the loser soldiers, so a break point of the whole army
// ends each campaign after one battle; Side A's rule of withdrawal is its own.
TEST_F(CampaignCommandTest, EachSideHasItsOwnBreakPointAndWithdrawal) {
    const CliRun broken = run({"campaign", giants, giants, "-n", "30", "--break-at-b", "100", "--json"});
    ASSERT_EQ(broken.status, 0) << broken.err;
    const Json json = readJson(broken.out);
    // The shared figure is written only where both sides have the same break point. Here A keeps 0
    // and B has 100, so a reader must look under each side.
    EXPECT_FALSE(json.contains("breakAtPercent")) << "the sides' break points differ";
    EXPECT_EQ(json["sideA"]["breakAtPercent"], 0.0);
    EXPECT_EQ(json["sideB"]["breakAtPercent"], 100.0);
    // Side B breaks in all 30 campaigns, which leaves Side A standing in every one.
    EXPECT_EQ(json["sideB"]["endedBy"]["broken"], 30) << broken.out;
    EXPECT_EQ(json["sideA"]["lastStandingPercent"], 100.0);

    const CliRun withdrew =
        run({"campaign", giants, giants, "-n", "30", "--withdraw-a", "after:2", "--json"});
    ASSERT_EQ(withdrew.status, 0) << withdrew.err;
    EXPECT_EQ(readJson(withdrew.out)["sideA"]["withdraw"], "after:2");
    EXPECT_EQ(readJson(withdrew.out)["sideA"]["endedBy"]["withdrew"], 30) << withdrew.out;
    // Side A leaves after its second battle in each of the 30 campaigns, so the average is exactly
    // 60 / 30 = 2.
    EXPECT_EQ(number(withdrew.out, "/averageBattles"), 2.0);
    const double median = number(withdrew.out, "/sideA/survivorPercentiles/median");
    // Two battles must cost Side A something, but less than half of its 100000 soldiers in the
    // median campaign. The bound on p90 also says that the better outcomes are not free of loss.
    EXPECT_GT(median, 50000.0);
    EXPECT_LE(number(withdrew.out, "/sideA/survivorPercentiles/p10"), median);
    EXPECT_GE(number(withdrew.out, "/sideA/survivorPercentiles/p90"), median);
    EXPECT_LT(number(withdrew.out, "/sideA/survivorPercentiles/p90"), 100000.0);
}

TEST_F(CampaignCommandTest, EverySampledFigureHasAnIntervalAroundIt) {
    const CliRun result = run({"campaign", wolves, wolves, "-n", "300", "--max-battles", "4", "--break-at",
                               "40", "--seed", "5", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json json = readJson(result.out);
    int checked = 0;
    // Starts at the root of the document and adds to checked for each figure it finds with an
    // interval. Without the count below, a figure that lost its interval could go unnoticed.
    expectFiguresInsideTheirIntervals(json, "", checked);
    // 2 sides x (1 + 4 + 8 units), then neither, both fell, cap, battles and 4 endings.
    EXPECT_EQ(checked, 2 * (1 + 4 + 8) + 4 + 4);
    const Json& standing = json["sideA"]["lastStandingPercentCi95"];
    EXPECT_GT(standing[1].get<double>() - standing[0].get<double>(), 1.0) << "300 campaigns leave room";
    // A 95 % interval is widest for a share of one half. By the normal approximation that is 2 x
    // 1.96 x sqrt(0.25 / 300), about 11.3 points, so 12 leaves little to spare.
    EXPECT_LT(standing[1].get<double>() - standing[0].get<double>(), 12.0);
}

TEST_F(CampaignCommandTest, ALongRunCountsCampaignsOnATerminal) {
    const CliRun shown = run({"campaign", wolves, empty, "-n", "1000"}, folder(), terminal(0.5));
    EXPECT_EQ(shown.status, 0);
    // The carriage return takes the cursor back to the start of the line, so each count overwrites
    // the one before. With -q the same terminal must receive nothing.
    EXPECT_NE(shown.err.find("\r512 of 1000 campaigns, about "), std::string::npos) << shown.err;
    EXPECT_EQ(run({"campaign", wolves, empty, "-n", "1000", "-q"}, folder(), terminal(0.5)).err, "");
}

// The highest cap is taken as given; one more is refused above.
TEST_F(CampaignCommandTest, TakesTheHighestCapOfBattles) {
    // A single campaign is enough, as only the cap repeated in the output is checked.
    const CliRun result = run({"campaign", wolves, wolves, "-n", "1", "--max-battles", "1000", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.rfind("{\"campaigns\":1,\"maxBattles\":1000,", 0), 0U) << result.out;
}

TEST_F(CampaignCommandTest, BadOptionsAreUsageErrors) {
    // Each message is matched as a part of the error output, and some rows also check that the
    // refused value is quoted. "nan" has a row of its own because it compares false with both 0
    // and 100, so a check that only looks for values below or above the range would let it
    // through. The last rows give campaign options to other commands, which must refuse them.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"campaign", wolves}, "campaign needs two army files"},
        {{"campaign"}, "campaign needs two army files"},
        {{"campaign", wolves, wolves, "-n", "0"}, "the number of campaigns must be a whole number"},
        {{"campaign", wolves, wolves, "-n", "1e3"}, "the number of campaigns must be a whole number"},
        {{"campaign", wolves, wolves, "--max-battles", "0"}, "--max-battles must be"},
        {{"campaign", wolves, wolves, "--max-battles", "1001"},
         "--max-battles must be a whole number from 1 to 1000, not '1001'"},
        {{"campaign", wolves, wolves, "--max-battles", "abc"}, "--max-battles must be"},
        {{"campaign", wolves, wolves, "--break-at", "100.5"}, "--break-at must be"},
        {{"campaign", wolves, wolves, "--break-at", "-1"}, "--break-at must be"},
        {{"campaign", wolves, wolves, "--break-at", "nan"}, "--break-at must be"},
        {{"campaign", wolves, wolves, "--break-at", ""}, "--break-at must be"},
        {{"campaign", wolves, wolves, "--break-at-a", "150"},
         "--break-at-a must be a percentage from 0 to 100, not '150'"},
        {{"campaign", wolves, wolves, "--break-at-b", "x"}, "--break-at-b must be"},
        {{"campaign", wolves, wolves, "--withdraw-a", "after:0"},
         "--withdraw-a must be never, lost, routed or after:K with K from 1 to 1000, not 'after:0'"},
        {{"campaign", wolves, wolves, "--withdraw-b", "sometimes"}, "--withdraw-b must be"},
        {{"campaign", wolves, wolves, "--jobs", "0"},
         "--jobs must be a whole number from 1 to 1024, not '0'"},
        {{"campaign", wolves, wolves, "--jobs", "abc"},
         "--jobs must be a whole number from 1 to 1024, not 'abc'"},
        {{"campaign", wolves, wolves, "--jobs", "1025"}, "--jobs must be"},
        {{"campaign", wolves, wolves, "--jobs", "-3"}, "--jobs must be"},
        {{"simulate", "--jobs", "2"}, "simulate takes only --mod-a, --mod-b, -n, --seed,"},
        {{"simulate", "--max-battles", "3"}, "simulate takes only --mod-a, --mod-b, -n, --seed,"},
        {{"rate", wolves, wolves, "--break-at", "3"},
         "rate takes only --catalogue and --json, not '--break-at'"},
    };
    for (const auto& [arguments, message] : cases) {
        const CliRun result = run(arguments);
        // The last argument is printed on failure, as it is usually the one that tells the rows
        // apart.
        EXPECT_EQ(result.status, kExitUsage) << arguments.back();
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        // A refused command must leave standard output empty, so that a script reading it does not
        // take an error for a result.
        EXPECT_TRUE(result.out.empty());
    }
}

TEST_F(CampaignCommandTest, HelpDescribesTheCommand) {
    const CliRun result = run({"--help"});
    // Only key phrases are looked for, so the wording around them can change without touching this
    // test.
    for (const char* text :
         {"haldrim-cli campaign A.Army B.Army [-n M] [--max-battles K] [--break-at PERCENT]",
          "--max-battles K", "--break-at PERCENT", "--jobs N", "Stopped after K of M campaigns."}) {
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace haldrim::test
