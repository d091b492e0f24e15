/*
 * Checks how a long simulate run behaves while it is under way: the progress it writes to the
 * error stream and its answer to a stop request. The terminal, its clock and the stop request are
 * all simulated, so the results depend on neither the machine's speed nor real signals.
 */
#include <gtest/gtest.h>

#include "CommandLineFixture.h"

namespace haldrim::test {
namespace {

TEST_F(CommandLineTest, ALongRunShowsItsProgressOnATerminalAndWipesIt) {
    const std::vector<std::string> arguments{"simulate", "-n", "20000", "--seed", "4"};
    const CliRun plain = run(arguments);
    const CliRun shown = run(arguments, folder(), terminal(0.5));
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out, plain.out);
    EXPECT_NE(shown.err.find("\r8192 of 20000 battles, about 2 s left"), std::string::npos) << shown.err;
    // The last character returns the cursor to the start of a line that never ended, so the report
    // begins where the progress stood.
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
    // This has to end the test on failure, because substr below throws if the output is shorter
    // than the mark.
    ASSERT_EQ(text.out.substr(0, mark.size()), mark);
    // With the same seed, the first 4096 battles of a longer run must equal a run of just 4096.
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
