/*
 * Runs the rate and simulate commands in process on army files that each test writes for itself,
 * then checks exit status, standard output and error text. A test encodes its records with save,
 * hands the returned paths to run and examines the captured strings. One of the two sample armies
 * carries wrong stored totals, so a command that copied them from the file instead of recomputing
 * would fail the comparison. The later tests vary the modifier catalogue, which comes from the
 * program folder unless an option names another, and feed in paths that cannot be read.
 */
#include <gtest/gtest.h>

#include "CommandLineFixture.h"

namespace haldrim::test {
namespace {

class ArmyFilesTest : public ArmyFilesFixture {
protected:
    // 300 soldiers of level 6, Highly Disciplined at +3. The totals stored in
    // the file are stale on purpose: loading recomputes them.
    static ArmyRecord legion() {
        ArmyRecord legion = army("Iron Legion", {{"Pikemen", 200}, {"Archers", 100}}, 6.0F);
        legion.OptVal[3] = -1;
        // Against the Hill Clans the total is the ratio bonus 4, the level bonus 3 and this 3,
        // which makes the 10 that the tests expect.
        legion.OptResult[0] = 3;
        legion.TotalNo = 5;
        legion.RatioBonus = 7;
        legion.TotalMod = -50;
        return legion;
    }

    // No option or modifier is set here, so the total of this army is 0 whichever sample army it
    // faces.
    static ArmyRecord clans() { return army("Hill Clans", {{"Spearmen", 100}}, 2.0F); }

    // Counts line ends, not lines: a message passes as one line only if it closes with a newline
    // and holds no other.
    static std::size_t lineCount(const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
};

constexpr char kLegionJson[] =
    R"({"name":"Iron Legion","totalNo":300,"ratioBonus":4,"levelBonus":3,"totalMod":10})";
constexpr char kClansJson[] =
    R"({"name":"Hill Clans","totalNo":100,"ratioBonus":0,"levelBonus":0,"totalMod":0})";

// The ratio text belongs to Side A alone: 300 against 100 gives 3.0:1, the same files swapped give
// the fixed text for less than one to one, and an army against itself gives 1.0:1. The ratings
// move with the army when the sides are swapped.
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
    // The name holds the characters JSON has to escape, a quote, a tab and a backslash, and a
    // two-byte UTF-8 letter that must come through unchanged.
    army.ArmyName = "The \"Grey\"\t\\ H\xC3\xB4st";
    const std::string file = save(army, "grey.Army");
    const CliRun result = run({"rate", file, file, "--json"});
    EXPECT_EQ(result.status, 0);
    // The name is pieced together because a raw literal keeps backslashes as they stand, which the
    // JSON escapes need, while the two UTF-8 bytes need an ordinary literal to be read as hex
    // escapes.
    const std::string name = R"("name":"The \"Grey\"\u0009\\ H)"
                             "\xC3\xB4"
                             R"(st")";
    // The 8 skips the five letters of sideA and the quote, colon and brace after them, so the name
    // must be the first field of the object.
    EXPECT_EQ(result.out.find(name), result.out.find("sideA") + 8) << result.out;
    EXPECT_NE(result.out.find(name, result.out.find("sideB")), std::string::npos) << result.out;
}

TEST_F(ArmyFilesTest, ArmyFilesThatCannotBeReadFailWithOneLine) {
    const std::string good = save(clans(), "clans.Army");
    const std::string truncated = files.file("truncated.Army");
    // Cutting a valid encoding short leaves a file that starts correctly and ends too early. The
    // expected message stops before the offset, so the test does not depend on where the reader
    // gave up; for the empty file the offset can only be 0.
    writeBytes(truncated, encodeArmy(legion()).bytes.substr(0, 1000));
    const std::string empty = files.file("empty.Army");
    writeBytes(empty, "");
    const std::string locked = save(clans(), "locked.Army");
    // Removing all permissions makes opening fail for an ordinary user. Root may read the file
    // regardless, which is why this case joins the table only after the check below.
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
        // Both commands load their armies from files, so each unreadable path must fail alike in
        // either. The first list spells out its type because a braced list alone would give the
        // loop nothing to deduce from.
        for (const auto& command : {std::vector<std::string>{"rate", c.sideA, c.sideB},
                                    {"simulate", c.sideA, c.sideB, "-n", "10", "--json"}}) {
            const CliRun result = run(command);
            EXPECT_EQ(result.status, 1) << c.failing;
            EXPECT_TRUE(result.out.empty()) << result.out;
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test: the program's name, then the path that failed, even when that is Side
            // B.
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
    // Row 1 is ticked with a value of 2 and row 2 is unticked with a value of 5. With a catalogue
    // that has these rows the total is 10 + 2 = 12; the 5 must not count.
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
    // The same rows are placed under the name looked up in the program folder, so the default
    // lookup and the explicit option can be compared.
    writeBytes(besideProgram + "/modif.txt", catalogue);
    writeBytes(files.file("empty.txt"), "");

    // The last case pairs a program folder that has rows with an empty chosen catalogue and
    // expects 10, so the option replaces the default catalogue and does not add to it. It also
    // covers the spelling with an equals sign.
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
        // The closing brace ends the number, so 12 cannot match the beginning of a longer one.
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
    // None of these is a regular file with an end: one is absent, one is a folder, the pipe would
    // block on opening and /dev/zero would never stop giving bytes. A reader that did not refuse
    // them first could hang the test.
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
    // A fixed seed makes the run repeatable to the byte, which the comparisons below rely on.
    EXPECT_EQ(run(onFiles).out, first.out);
    // The loaded totals, 10 and 0, reach the combat tab as typed ones would.
    EXPECT_EQ(run({"simulate", "--mod-a", "10", "--mod-b", "0", "-n", "2000", "--seed", "7", "--json"}).out,
              first.out);
    // Swapping the files under the same seed has to change the output, or the equal results above
    // could come from totals that were never used.
    EXPECT_NE(run({"simulate", sideB, sideA, "-n", "2000", "--seed", "7", "--json"}).out, first.out);

    // The double dash ends the options, so both paths after it are taken as army files.
    const CliRun report = run({"simulate", "-n", "50", "--seed", "7", "--", sideA, sideB});
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.out.rfind("Battle Results\n", 0), 0U) << report.out;
    EXPECT_EQ(lineCount(report.out), 13U);
}

}  // namespace
}  // namespace haldrim::test
