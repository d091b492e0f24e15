/*
 * Runs the command line on a battle file and on the two army files it was packed from, and holds
 * both to the same output. The fixture writes a catalogue and two armies to disk, and a test then
 * calls pack() to make the battle file, since SetUp only chooses its path. The parameterised tests
 * take each row of kCommands through runOn() in both forms, as given and with the sides swapped.
 * The other tests cover what the battle file stores, its seed, a differing catalogue, writing a
 * fight back into it, and refused input.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "CommandLineFixture.h"
#include "session/BattleFile.h"

namespace haldrim::test {
namespace {

// One command to run on both forms of the battle. The name becomes part of the GoogleTest name, so
// it must be unique in kCommands and hold only letters, digits or underscores.
struct BattleCase {
    const char* name;
    std::string command;
    std::vector<std::string> options;
    // Advise tries each value of a row's range, which the rows a battle file
    // stores do not hold: it needs the catalogue.
    bool needsCatalogue = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BattleCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BattleCase& shown, std::ostream* out) {
    *out << shown.name;
}

// The tests compare the output of separate runs for equality, so a row whose result hangs on dice
// must carry a seed. Rate, odds and advise go without one.
const BattleCase kCommands[] = {
    {"Rate", "rate", {}},
    {"RateJson", "rate", {"--json"}},
    {"Simulate", "simulate", {"-n", "300", "--seed", "3"}},
    {"SimulateJson", "simulate", {"-n", "50", "--seed", "4", "--json"}},
    {"Odds", "odds", {}},
    {"OddsOfSideALosingMore", "odds", {"--more-than-a", "20"}},
    {"Fight", "fight", {"--seed", "5"}},
    {"FightJson", "fight", {"--seed", "8", "--json"}},
    {"Campaign", "campaign", {"-n", "60", "--seed", "2", "--jobs", "2", "--break-at-a", "40", "--quiet"}},
    {"Advise", "advise", {}, true},
};

// Two armies that tick rows of a catalogue of their own, which the program
// folder's empty catalogue lacks.
class BattleFileCommandLineTest : public ArmyFilesFixture {
protected:
    void SetUp() override {
        catalogue = files.file("rows.txt");
        // A row is a name line followed by a line of values, and rows count from 1: Hill is 1,
        // River 2 and Walls 3. "1,3" is a range, later shown as "+1 to +3".
        writeBytes(catalogue, "Hill\n1,3\nRiver\n-2\nWalls\n4\n");
        ArmyRecord ember = army("Ember Host", {{"Pikemen", 240}, {"Archers", 70}}, 4.0F);
        // MiscChk and MiscVal are indexed by catalogue row. Ember ticks Hill at 2, inside its
        // range of 1 to 3, and Walls at 4.
        ember.MiscChk[1] = 1;
        ember.MiscVal[1] = 2;
        ember.MiscChk[3] = 1;
        ember.MiscVal[3] = 4;
        // Values of unticked rows, between the ticked ones and past the
        // catalogue's end, which an applied battle must write back as well.
        ember.MiscVal[2] = -2;
        ember.MiscVal[5] = 3;
        ArmyRecord fen = army("Fen Wardens", {{"Spearmen", 150}, {"Riders", 45}}, 2.0F);
        // Only River is ticked here. The values at 3 and 1 belong to unticked rows and must not
        // turn up among the rows the battle file lists.
        fen.MiscChk[2] = 1;
        fen.MiscVal[2] = -2;
        fen.MiscVal[3] = 4;
        fen.MiscVal[1] = 1;
        first = save(ember, "ember.Army");
        // A file may hold bytes after its record, which Load leaves alone.
        second = save(fen, "fen.Army");
        writeBytes(second, readBytes(second) + "trailing");
        // Nothing exists at this path yet. A test has to call pack() or write the file itself
        // before a command can read it.
        battle = files.file("encounter.hbattle");
    }

    // Extra options go last, so pack({"--seed", "9"}) stores a seed as well. The run is returned
    // unchecked, and callers assert its status before they use the battle file.
    CliRun pack(const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> arguments{"pack", first, second, "-o", battle, "--catalogue", catalogue};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }

    // Puts the command first, then the inputs, the case's options and any extra ones: RateJson on
    // {battle} runs "rate <battle> --json". The arguments are taken by value because they are
    // extended in place.
    static CliRun runOn(const BattleCase& c, std::vector<std::string> arguments,
                        const std::vector<std::string>& extra = {}) {
        arguments.insert(arguments.begin(), c.command);
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }

    std::string catalogue;
    // The army given first, so it is Side A until a test swaps the sides.
    std::string first;
    std::string second;
    std::string battle;
};

TEST_F(BattleFileCommandLineTest, PackHoldsBothArmyFilesByteForByteAndTheRowsTheyTick) {
    const CliRun packed = pack();
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.out, "Saved Ember Host and Fen Wardens to " + battle + "\n");
    Result<BattleFile> read = readBattleFileAt(battle);
    ASSERT_TRUE(read.succeeded()) << read.failure().description;
    EXPECT_EQ(read.value().armies[0].bytes, readBytes(first));
    // The second file ends in the bytes SetUp appended, so this fails if pack stores a record
    // saved anew instead of the file's own bytes.
    EXPECT_EQ(read.value().armies[1].bytes, readBytes(second));
    // A ticked row holds its number, its label with the allowed values, and the value chosen.
    // Hill's label therefore shows the whole range while its last field is 2.
    EXPECT_EQ(read.value().armies[0].catalogueRows,
              (std::vector<TickedRow>{{1, "Hill (+1 to +3)", 2}, {3, "Walls (+4)", 4}}));
    EXPECT_EQ(read.value().armies[1].catalogueRows, (std::vector<TickedRow>{{2, "River (-2)", -2}}));
    // pack() was called without a seed and no fight has been applied, so neither may appear in the
    // file.
    EXPECT_FALSE(read.value().seed);
    EXPECT_TRUE(read.value().log.empty());
}

// The parameter sits in a subclass so that the plain tests can go on using the base fixture and
// run once each.
class BattleFileCommandsTest : public BattleFileCommandLineTest,
                               public testing::WithParamInterface<BattleCase> {};

TEST_P(BattleFileCommandsTest, PrintsWhatItsTwoArmyFilesPrint) {
    const BattleCase& c = GetParam();
    ASSERT_EQ(pack().status, 0);
    const CliRun onFiles = runOn(c, {first, second, "--catalogue", catalogue});
    ASSERT_EQ(onFiles.status, 0) << onFiles.err;
    // The battle file carries the rows its armies tick, so these commands must match without being
    // given a catalogue.
    if (!c.needsCatalogue) {
        const CliRun packed = runOn(c, {battle});
        EXPECT_EQ(packed.status, onFiles.status);
        EXPECT_EQ(packed.out, onFiles.out);
        EXPECT_EQ(packed.err, onFiles.err);
    }
    // Naming the catalogue as well must change nothing. For Advise this is the only comparison
    // made.
    EXPECT_EQ(runOn(c, {battle, "--catalogue", catalogue}).out, onFiles.out);
}

TEST_P(BattleFileCommandsTest, SwappedPrintsWhatItsFilesGivenTheOtherWayRoundPrint) {
    const BattleCase& c = GetParam();
    ASSERT_EQ(pack().status, 0);
    const CliRun otherWayRound = runOn(c, {second, first, "--catalogue", catalogue});
    ASSERT_EQ(otherWayRound.status, 0) << otherWayRound.err;
    // --swap must equal naming the files in reverse order, in its messages as well as its results.
    const CliRun swapped = c.needsCatalogue ? runOn(c, {battle, "--swap", "--catalogue", catalogue})
                                            : runOn(c, {battle, "--swap"});
    EXPECT_EQ(swapped.out, otherWayRound.out);
    EXPECT_EQ(swapped.err, otherWayRound.err);
}

INSTANTIATE_TEST_SUITE_P(Commands, BattleFileCommandsTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<BattleCase>& shown) {
                             return std::string(shown.param.name);
                         });

// A seed on the command line wins over the stored one. The inequality relies on seeds 9 and 10
// giving these two armies different results, so a change to the armies may call for another pair.
TEST_F(BattleFileCommandLineTest, FightsWithTheSeedItHoldsUnlessAnotherIsGiven) {
    ASSERT_EQ(pack({"--seed", "9"}).status, 0);
    for (const char* command : {"simulate", "fight"}) {
        SCOPED_TRACE(command);
        const CliRun onFiles = run({command, first, second, "--catalogue", catalogue, "--seed", "9"});
        EXPECT_EQ(run({command, battle}).out, onFiles.out);
        EXPECT_NE(run({command, battle, "--seed", "10"}).out, onFiles.out);
    }
}

TEST_F(BattleFileCommandLineTest, NamesTheRowsAnotherCatalogueLacksOnceAndStillRuns) {
    ASSERT_EQ(pack().status, 0);
    const std::string other = files.file("other.txt");
    // Walls and Hill trade places and River is gone. Rows are matched by name and not by position,
    // so Hill, now second, must not be reported.
    writeBytes(other, "Walls\n4\nHill\n1,3\n");
    const CliRun rated = run({"rate", battle, "--catalogue", other});
    EXPECT_EQ(rated.status, 0);
    // The whole of the error output is compared, so a second copy of the message would fail the
    // test.
    EXPECT_EQ(rated.err,
              "haldrim-cli: " + battle +
                  ": The catalogue in use has no rows named as these rows the battle's armies tick; "
                  "they are kept for the next save of the battle: \"River (-2)\".\n");
    EXPECT_NE(rated.out.find("Ember Host"), std::string::npos);
}

TEST_F(BattleFileCommandLineTest, FightApplyWritesTheAppliedArmiesAndTheBattleBackIntoIt) {
    ASSERT_EQ(pack().status, 0);
    // --apply writes to the army files it is given, so the comparison runs on copies and leaves
    // the originals as they were packed.
    const std::string firstCopy = files.file("ember-copy.Army");
    const std::string secondCopy = files.file("fen-copy.Army");
    writeBytes(firstCopy, readBytes(first));
    writeBytes(secondCopy, readBytes(second));
    // The order matters: the swapped fight starts from the armies the first one left behind, and
    // the battle's log grows from one entry to two.
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        std::vector<std::string> onBattle{"fight", battle, "--seed", "5", "--json", "--apply"};
        std::vector<std::string> onFiles{"fight",  firstCopy, secondCopy, "--catalogue", catalogue,
                                         "--seed", "5",       "--json",   "--apply"};
        if (swapped) {
            onBattle.push_back("--swap");
            onFiles.push_back("--swap");
        }
        const CliRun fought = run(onBattle);
        ASSERT_EQ(fought.status, 0) << fought.err;
        // Running onFiles here also applies the losses to the two copies, which the byte
        // comparisons below depend on.
        EXPECT_EQ(fought.out, run(onFiles).out);
        Result<BattleFile> read = readBattleFileAt(battle);
        ASSERT_TRUE(read.succeeded());
        // Even after a swapped fight the first stored army is still Ember Host: --swap changes the
        // sides for the fight and not the order in the file.
        EXPECT_EQ(read.value().armies[0].bytes, readBytes(firstCopy));
        EXPECT_EQ(read.value().armies[1].bytes, readBytes(secondCopy));
        EXPECT_EQ(read.value().log.size(), swapped ? 2U : 1U);
    }
    EXPECT_EQ(run({"rate", battle}).out, run({"rate", firstCopy, secondCopy, "--catalogue", catalogue}).out);
}

TEST_F(BattleFileCommandLineTest, ABadBattleFileIsOneLineAndAFailure) {
    struct Case {
        const char* name;
        std::string text;
        const char* told;
    };
    // The byte 0xFF can occur nowhere in UTF-8, so the last text is refused for its encoding, with
    // a message that says so. That literal is not a raw string because \xff has to become a single
    // byte.
    const Case cases[] = {
        {"not JSON", "{", "The file is not a Haldrim battle."},
        {"newer", R"({"format":"haldrim-battle","version":9})",
         "The battle was written by a newer version of Haldrim."},
        {"not UTF-8", "{\"format\":\"\xff\"}", "The file is not a Haldrim battle: it is not UTF-8 text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(battle, c.text);
        const CliRun rated = run({"rate", battle});
        EXPECT_EQ(rated.status, kExitFailure);
        EXPECT_EQ(rated.out, "");
        EXPECT_EQ(rated.err, "haldrim-cli: " + battle + ": " + c.told + "\n");
    }
}

TEST_F(BattleFileCommandLineTest, UsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        const char* told;
    };
    // These files are never created, so each message has to come from the arguments themselves and
    // not from a failed read.
    const Case cases[] = {
        {{"pack", "a.Army", "b.Army"}, "pack needs the battle file to write"},
        {{"pack", "a.Army", "b.Army", "-o", "x.Army"}, "must end in .hbattle"},
        {{"pack", "x.hbattle", "-o", "y.hbattle"}, "pack needs two army files"},
        {{"odds", "x.hbattle", "--mod-a", "3"}, "--mod-a and --mod-b are for battles without army files"},
    };
    for (const Case& c : cases) {
        const CliRun refused = run(c.arguments);
        EXPECT_EQ(refused.status, kExitUsage);
        EXPECT_NE(refused.err.find(c.told), std::string::npos) << refused.err;
    }
}

}  // namespace
}  // namespace haldrim::test
