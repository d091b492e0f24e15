/*
 * Runs the fight command of haldrim-cli on two army files and checks its JSON line, its text
 * report, its exit status and the bytes it leaves on disk. SetUp writes both armies and keeps
 * their original bytes; a test then runs the command, reads the JSON line into FightFigures where
 * it needs numbers, and compares these with simulate, with the text or with the decoded files. The
 * tests that make an --apply fail with an error share expectNeitherSaved. The last test goes below
 * the command line and drives BatchRun itself.
 */
#include <gtest/gtest.h>

#include "../files/SaveFaults.h"
#include "CommandLineFixture.h"
#include "JsonReading.h"
#include "form/MainForm.h"

#include "cli/BatchRun.h"

namespace haldrim::test {
namespace {

namespace fs = std::filesystem;

// The figures of a fight --json line that simulate reports too, and the
// losses of each side's first two units.
struct FightFigures {
    // 0 is Side A, 1 is Side B and 2 a tie; -1 is none of these, so a figure never filled in fails
    // the range check of the first test.
    int winSide = -1;
    double loserCasualties = 0.0;
    double victorCasualties = 0.0;
    bool secondRoll = false;
    std::array<std::array<std::int32_t, 2>, 2> losses{};
};

FightFigures fightFigures(const std::string& line) {
    const Json json = readJson(line);
    FightFigures figures;
    figures.winSide = json.at("winSide").get<int>();
    figures.loserCasualties = json.at("loserCasualties").get<double>();
    figures.victorCasualties = json.at("victorCasualties").get<double>();
    // The key must be present even when there was no second roll: at() throws on a missing key,
    // and null stands for no roll.
    figures.secondRoll = !json.at("secondVictorRoll").is_null();
    for (int side = 0; side < 2; ++side) {
        // Both sides need at least two units in the JSON, or at() throws.
        const Json& units = json.at(side == 0 ? "sideA" : "sideB").at("units");
        figures.losses[side][0] = units.at(0).at("losses").get<std::int32_t>();
        figures.losses[side][1] = units.at(1).at("losses").get<std::int32_t>();
    }
    return figures;
}

class FightCommandLineTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        // The comma and the quotes in the name put the escaping of the JSON and the plain text to
        // the test. The names and counts of both armies stand again as literals in the tests
        // below, so change them together.
        sideA = save(army("Red, \"Iron\" Legion", {{"Pikemen", 200}, {"Archers", 90}}, 3.0F), "red.Army");
        sideB = save(army("Moor Clans", {{"Spearmen", 150}, {"Riders", 60}}, 3.0F), "moor.Army");
        originalA = readBytes(sideA);
        originalB = readBytes(sideB);
    }

    // An --apply that failed at failed and said why, leaving both files as they were.
    void expectNeitherSaved(const CliRun& result, const std::string& failed, const std::string& other,
                            const std::string& reason) const {
        EXPECT_EQ(result.status, 1);
        // The file that failed is named with its reason, and the other one must be named too, so
        // that the user knows that neither was saved.
        EXPECT_NE(result.err.find("haldrim-cli: " + failed + ": Error!: " + reason), std::string::npos)
            << result.err;
        EXPECT_NE(
            result.err.find("haldrim-cli: " + other + ": not saved, since " + failed + " could not be\n"),
            std::string::npos)
            << result.err;
        EXPECT_EQ(result.out.find("Saved "), std::string::npos) << result.out;
        EXPECT_EQ(readBytes(sideA), originalA);
        EXPECT_EQ(readBytes(sideB), originalB);
        // The two army files and nothing else: a leftover of the failed save would count as a
        // third entry.
        EXPECT_EQ(files.entryCount(), 2U);
    }

    // Decodes the file anew from disk, so it tells what was saved and not what the command
    // computed. Rows count from 0.
    static std::int32_t unitCount(const std::string& path, int row) {
        return decodeArmy(readBytes(path)).army.UnitNum[row];
    }

    std::string sideA;
    std::string sideB;
    std::string originalA;
    std::string originalB;
};

TEST_F(FightCommandLineTest, FightsTheBattleThatSimulateFightsWithTheSameSeed) {
    int secondRolls = 0;
    // Counted by winSide. Ties land in the third slot, which the checks after the loop leave out.
    std::array<int, 3> winners{};
    for (int seed = 0; seed < 80; ++seed) {
        const std::string seedText = std::to_string(seed);
        const CliRun fight = run({"fight", sideA, sideB, "--seed", seedText, "--json"});
        // With a single battle the win percentages can only be 0 or 100, and the average
        // casualties are those of that battle, so they can be compared exactly.
        const CliRun simulate = run({"simulate", sideA, sideB, "-n", "1", "--seed", seedText, "--json"});
        ASSERT_EQ(fight.status, 0) << fight.err;
        // The first newline is also the last character, so the output is one line.
        ASSERT_EQ(fight.out.find('\n'), fight.out.size() - 1);
        const FightFigures figures = fightFigures(fight.out);
        const std::vector<double> simulated = jsonNumbers(simulate.out);
        ASSERT_EQ(simulated.size(), 6U);
        // The range must hold before winSide serves as an index into wins and winners; ASSERT ends
        // the test where EXPECT would go on.
        ASSERT_GE(figures.winSide, 0);
        ASSERT_LE(figures.winSide, 2);
        // battles, wins A, casualties A, wins B, casualties B, ties
        const std::size_t wins[] = {1, 3, 5};
        // A win of Side B, winSide 1, looks at simulated[3]; a tie, winSide 2, at simulated[5].
        EXPECT_EQ(simulated[wins[figures.winSide]], 100.0) << seed;
        // False for a tie as well, so in a tie Side A is expected to have the loser's casualties
        // and Side B the victor's.
        const bool sideAWon = figures.winSide == 0;
        EXPECT_EQ(simulated[2], sideAWon ? figures.victorCasualties : figures.loserCasualties) << seed;
        EXPECT_EQ(simulated[4], sideAWon ? figures.loserCasualties : figures.victorCasualties) << seed;
        secondRolls += figures.secondRoll ? 1 : 0;
        ++winners[static_cast<std::size_t>(figures.winSide)];
    }
    // The seeds reach both winners and the victor's second roll.
    EXPECT_GT(winners[0], 0);
    EXPECT_GT(winners[1], 0);
    EXPECT_GT(secondRolls, 0);
}

TEST_F(FightCommandLineTest, TextTellsTheSameBattleAsTheJson) {
    const FightFigures figures = fightFigures(run({"fight", sideA, sideB, "--seed", "11", "--json"}).out);
    const CliRun text = run({"fight", sideA, sideB, "--seed", "11"});
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.err.empty()) << text.err;
    // The text shows names without escapes and cuts the loser's percentage to a whole number, so
    // 45.9 would appear as 45%. Each losses entry spans three lines, which also checks the order
    // of the units and that nothing stands between them.
    const std::string expectedLines[] = {
        "Red, \"Iron\" Legion (Side A) against Moor Clans (Side B)\n",
        "Loser's casualties (Side " + std::string(figures.winSide == 0 ? "B" : "A") +
            "): " + std::to_string(static_cast<int>(figures.loserCasualties)) + "%\n",
        "Losses of Red, \"Iron\" Legion (Side A):\n  Pikemen: " + std::to_string(figures.losses[0][0]) +
            " of 200\n  Archers: " + std::to_string(figures.losses[0][1]) + " of 90\n",
        "Losses of Moor Clans (Side B):\n  Spearmen: " + std::to_string(figures.losses[1][0]) +
            " of 150\n  Riders: " + std::to_string(figures.losses[1][1]) + " of 60\n",
    };
    for (const std::string& line : expectedLines) {
        EXPECT_NE(text.out.find(line), std::string::npos) << line << "\nin\n" << text.out;
    }
}

TEST_F(FightCommandLineTest, ApplySavesBothReducedArmiesToTheirFiles) {
    const CliRun result = run({"fight", sideA, sideB, "--seed", "5", "--json", "--apply"});
    ASSERT_EQ(result.status, 0) << result.err;
    const FightFigures figures = fightFigures(result.out);
    // Searched in the raw line, because a JSON reader would hide how the quotes are escaped and
    // would not complain of another key order.
    EXPECT_NE(result.out.find(R"("sideA":{"name":"Red, \"Iron\" Legion","total")"), std::string::npos);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
    // The saved count is the old one less the losses reported: 12 Pikemen lost would leave 188.
    EXPECT_EQ(unitCount(sideA, 0), 200 - figures.losses[0][0]);
    EXPECT_EQ(unitCount(sideA, 1), 90 - figures.losses[0][1]);
    EXPECT_EQ(unitCount(sideB, 0), 150 - figures.losses[1][0]);
    EXPECT_EQ(unitCount(sideB, 1), 60 - figures.losses[1][1]);
    // Without any losses the equations above would also hold for files that were never written.
    EXPECT_GT(figures.losses[0][0] + figures.losses[1][0], 0);
    EXPECT_EQ(decodeArmy(readBytes(sideA)).army.ArmyName, "Red, \"Iron\" Legion");
    EXPECT_EQ(files.entryCount(), 2U);
}

TEST_F(FightCommandLineTest, WithoutApplyTheFilesStayAsTheyWere) {
    const std::string before = readBytes(sideA);
    // The same seed with --apply does change Side A's file, as the end of the killed-save test
    // checks, so equal bytes here mean that nothing was saved.
    EXPECT_EQ(run({"fight", sideA, sideB, "--seed", "5"}).status, 0);
    EXPECT_EQ(readBytes(sideA), before);
}

TEST_F(FightCommandLineTest, ApplyToOneFileTwiceIsRefused) {
    const std::string before = readBytes(sideA);
    // The same file under another spelling, so comparing the two arguments as strings would not be
    // enough to refuse it.
    const CliRun result = run({"fight", sideA, files.file("./red.Army"), "--apply"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "haldrim-cli: --apply needs two different army files (see haldrim-cli --help)\n");
    EXPECT_EQ(readBytes(sideA), before);
}

TEST_F(FightCommandLineTest, FailedSaveExitsWithTheReasonAndLeavesBothFiles) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root may write a read-only file in a read-only folder";
    }
    fs::permissions(sideA, fs::perms::owner_read);
    // With the folder read-only too, neither writing the file in place nor creating another beside
    // it can work. The execute bit stays, since without it the armies could not even be opened.
    fs::permissions(files.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const CliRun result = run({"fight", sideA, sideB, "--seed", "5", "--apply"});
    // Given back before any check, so the folder does not stay read-only whatever the checks find.
    fs::permissions(files.path(), fs::perms::owner_all);
    expectNeitherSaved(result, sideA, sideB, "Error 13: 'Permission denied'.");
}

// Side A's file is prepared first; Side B's failing leaves it as it was.
TEST_F(FightCommandLineTest, ApplyWithAReadOnlySideBChangesNeitherFile) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    // The folder stays writable, so the system would allow a rename over the file; the save must
    // still fail on the file's own permission.
    fs::permissions(sideB, fs::perms::owner_read);
    expectNeitherSaved(run({"fight", sideA, sideB, "--seed", "5", "--apply"}), sideB, sideA,
                       "Error 13: 'Permission denied'.");
}

TEST_F(FightCommandLineTest, ApplyThatFindsTheDiskFullAtSideBChangesNeitherFile) {
    ScriptedDisk disk;
    // The first write succeeds and the second fails, which is the one that must be reported for
    // Side B.
    disk.cutWrite = 2;
    // Declared after disk and so destroyed before it. It needs a name, since a temporary would be
    // gone before run starts.
    const UsingSaveDisk using_(disk);
    expectNeitherSaved(run({"fight", sideA, sideB, "--seed", "5", "--apply"}), sideB, sideA,
                       "Error 28: 'No space left on device'.");
}

TEST_F(FightCommandLineTest, ApplyKilledWhileSavingSideBChangesNeitherFile) {
    // The statement runs in a child process, so the signal ends only that one. The files on disk
    // are shared, and the parent can look at what the child left.
    EXPECT_EXIT(
        {
            ScriptedDisk disk;
            disk.cutWrite = 2;
            disk.killAtCut = true;
            const UsingSaveDisk using_(disk);
            run({"fight", sideA, sideB, "--seed", "5", "--apply"});
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readBytes(sideA), originalA);
    EXPECT_EQ(readBytes(sideB), originalB);
    // Whatever the killed run left behind must not stand in the way of the next one, and after it
    // only the two armies may remain in the folder.
    ASSERT_EQ(run({"fight", sideA, sideB, "--seed", "5", "--apply"}).status, 0);
    EXPECT_NE(readBytes(sideA), originalA);
    EXPECT_EQ(files.entryCount(), 2U);
}

TEST_F(FightCommandLineTest, SaveSaysWhetherTheFileWasWritten) {
    const struct {
        std::string path;
        bool saved;
        // What follows the path in the message on err; empty when nothing may be printed.
        std::string said;
        std::string why;
    } cases[] = {
        {files.file("copy.Army"), true, "", ""},
        {files.file("missing/red.Army"), false,
         ": Error!: Error 2: 'No such file or directory'. Raised while Saving an army",
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        BatchRun batch(folder(), 1, err);
        batch.start();
        ASSERT_TRUE(batch.loadArmy(kTabSideA, sideA));
        const Result<> saved = batch.saveArmy(kTabSideA, c.path);
        EXPECT_EQ(saved.succeeded(), c.saved) << c.path;
        // The description is only the system's text, while the line on err also carries the error
        // number and what was being done.
        EXPECT_EQ(saved ? "" : saved.failure().description, c.why) << c.path;
        EXPECT_EQ(err.str(), c.said.empty() ? "" : "haldrim-cli: " + c.path + c.said + "\n");
        EXPECT_EQ(fs::exists(c.path), c.saved);
    }
}

}  // namespace
}  // namespace haldrim::test
