/*
 * Runs commands on two saved armies with --swap and holds the result against the same command
 * given the files in the opposite order. The parameterized suite goes through a table of commands
 * and compares what is printed; the separate fight test compares the files that --apply rewrites.
 * Both save their armies through the shared fixture and run the command line through it, so a case
 * is just a command name and its options.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "CommandLineFixture.h"

namespace haldrim::test {
namespace {

struct SwapCase {
    const char* name;
    std::string command;
    // After the two army files; options of a side among them.
    std::vector<std::string> options;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name.
void PrintTo(const SwapCase& shown, std::ostream* out) {
    *out << shown.name;
}

// The options stay the same in both file orders, so one that names a side, such as --break-at-a,
// means the army that ends up on side A after the swap. The simulate, fight and campaign cases fix
// a seed because the output of separate runs is compared character for character.
const SwapCase kCommands[] = {
    {"Rate", "rate", {}},
    {"RateJson", "rate", {"--json"}},
    {"Simulate", "simulate", {"-n", "300", "--seed", "3"}},
    {"Odds", "odds", {}},
    {"OddsOfSideALosingMore", "odds", {"--more-than-a", "20"}},
    {"Fight", "fight", {"--seed", "5"}},
    {"FightJson", "fight", {"--seed", "8", "--json"}},
    {"Campaign",
     "campaign",
     {"-n", "60", "--seed", "2", "--jobs", "2", "--break-at-a", "40", "--withdraw-b", "lost", "--quiet"}},
    {"Advise", "advise", {}},
    {"AdviseSideA", "advise", {"--side", "a"}},
};

// Two armies unlike in soldiers and levels, so that every report tells
// which is on which side.
class SwapCommandLineTest : public ArmyFilesFixture, public testing::WithParamInterface<SwapCase> {
protected:
    void SetUp() override {
        first = save(army("Ember Host", {{"Pikemen", 240}, {"Archers", 70}}, 4.0F), "ember.Army");
        second = save(army("Fen Wardens", {{"Spearmen", 150}, {"Riders", 45}}, 2.0F), "fen.Army");
    }

    // The case's options follow the two files and extra comes last: Fight with --swap becomes
    // fight, first, second, --seed, 5, --swap.
    static CliRun runOn(const SwapCase& c, const std::string& sideA, const std::string& sideB,
                        const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments{c.command, sideA, sideB};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }

    std::string first;
    std::string second;
};

TEST_P(SwapCommandLineTest, PrintsWhatTheFilesGivenTheOtherWayRoundPrint) {
    const SwapCase& c = GetParam();
    const CliRun otherWayRound = runOn(c, second, first);
    ASSERT_EQ(otherWayRound.status, 0) << otherWayRound.err;
    // Were both orders to print the same text, the comparisons below would pass even if --swap did
    // nothing.
    ASSERT_NE(runOn(c, first, second).out, otherWayRound.out) << "the report tells the sides apart";

    const CliRun swapped = runOn(c, first, second, {"--swap"});
    EXPECT_EQ(swapped.status, otherWayRound.status);
    EXPECT_EQ(swapped.out, otherWayRound.out);
    EXPECT_EQ(swapped.err, otherWayRound.err);

    // The option must work ahead of the files too, not just at the end of the line as above.
    std::vector<std::string> swapFirst{c.command, "--swap", first, second};
    swapFirst.insert(swapFirst.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(run(swapFirst).out, otherWayRound.out);
}

INSTANTIATE_TEST_SUITE_P(Commands, SwapCommandLineTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<SwapCase>& shown) {
                             // GoogleTest builds the test's name from this, so the names in the
                             // table must be unique and made of letters and digits.
                             return std::string(shown.param.name);
                         });

class SwapApplyTest : public ArmyFilesFixture {};

// Side A holds the second file's army, and its reduced army goes back into
// that file: each file ends as applying the fight the other way round leaves it.
TEST_F(SwapApplyTest, FightApplyWritesEachArmyBackToItsOwnFile) {
    const ArmyRecord ember = army("Ember Host", {{"Pikemen", 240}, {"Archers", 70}}, 4.0F);
    const ArmyRecord fen = army("Fen Wardens", {{"Spearmen", 150}, {"Riders", 45}}, 2.0F);
    const std::string emberFile = save(ember, "ember.Army");
    const std::string fenFile = save(fen, "fen.Army");
    // --apply rewrites the files it is given, so the reference run needs a pair of its own with
    // the same starting contents.
    const std::string emberCopy = save(ember, "ember-copy.Army");
    const std::string fenCopy = save(fen, "fen-copy.Army");

    const CliRun swapped = run({"fight", emberFile, fenFile, "--seed", "5", "--json", "--apply", "--swap"});
    const CliRun otherWayRound = run({"fight", fenCopy, emberCopy, "--seed", "5", "--json", "--apply"});
    ASSERT_EQ(swapped.status, 0) << swapped.err;
    ASSERT_EQ(otherWayRound.status, 0) << otherWayRound.err;
    EXPECT_EQ(swapped.out, otherWayRound.out);

    // Checked by name as well as against the copies, so that armies landing in each other's files
    // in both runs would still be noticed.
    EXPECT_EQ(decodeArmy(readBytes(emberFile)).army.ArmyName, "Ember Host");
    EXPECT_EQ(decodeArmy(readBytes(fenFile)).army.ArmyName, "Fen Wardens");
    EXPECT_EQ(readBytes(emberFile), readBytes(emberCopy));
    EXPECT_EQ(readBytes(fenFile), readBytes(fenCopy));
    // The files began equal to their copies, so the two comparisons above would also hold if
    // nothing had been written.
    EXPECT_NE(readBytes(emberFile), encodeArmy(ember).bytes) << "the fight took losses off";
    EXPECT_NE(readBytes(fenFile), encodeArmy(fen).bytes) << "the fight took losses off";
}

}  // namespace
}  // namespace haldrim::test
