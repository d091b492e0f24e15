/*
 * Plays a seeded run of weighted random actions against the whole program and looks for
 * inconsistencies after each step. One seed is one parameterized test. A step draws an action that
 * the current tab allows, notes what it did, empties the platform's records and runs the checks,
 * which report through the shared problems list. The first entry there ends the run, and the
 * failure text gives the seed, the step and the latest actions, so the run can be followed.
 */
#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DriverSeeds.h"
#include "WholeProgramDriver.h"

namespace haldrim::test {
namespace {

constexpr std::size_t kActionsRemembered = 10;
// Restoring the session takes a program of its own, so not after every action.
constexpr int kSessionCheckEvery = 20;

}  // namespace

// The run of one seed, stopped at its first failing step.
void WholeProgramDriver::play(int count) {
    // Problems found by checkAll before the first step keep the loop from running at all.
    const std::vector<Action> table = actions();
    std::deque<std::string> recent;
    checkAll();
    for (int step = 1; step <= count && problems.empty(); ++step) {
        const Where tab = onArmyTab() ? Where::ArmyTab : Where::CombatTab;
        const auto playable = [tab](const Action& action) {
            return action.where == Where::Anywhere || action.where == tab;
        };
        // A weighted draw over the playable actions only: with weights 3, 5 and 2 the total is 10,
        // and a draw of 7 leaves 4 after the first action and -1 after the second, which is
        // played.
        int total = 0;
        for (const Action& action : table) {
            total += playable(action) ? action.weight : 0;
        }
        int chosen = pick(1, total);
        for (const Action& action : table) {
            if (playable(action)) {
                chosen -= action.weight;
                if (chosen <= 0) {
                    recent.push_back(std::to_string(step) + ": " + action.play());
                    break;
                }
            }
        }
        if (recent.size() > kActionsRemembered) {
            recent.pop_front();
        }
        // Emptied before the checks, so that what this action left behind is not carried into them
        // or into the next step.
        platform.messages.clear();
        platform.inputs.clear();
        platform.fileDialogs.clear();
        checkAll();
        if (step % kSessionCheckEvery == 0) {
            checkSession();
        }
        if (!problems.empty()) {
            std::string failure =
                "seed " + std::to_string(GetParam()) + ", step " + std::to_string(step) + ":";
            for (const std::string& problem : problems) {
                failure += "\n  " + problem;
            }
            failure += "\nlast actions:";
            for (const std::string& action : recent) {
                failure += "\n  " + action;
            }
            ADD_FAILURE() << failure;
        }
    }
    // A step that played an action has left an entry in recent, so its failure is not reported a
    // second time here.
    if (!problems.empty() && recent.empty()) {
        ADD_FAILURE() << "seed " << GetParam() << ", at start-up: " << problems.front();
    }
}

TEST_P(WholeProgramDriver, EveryActionKeepsTheProgramConsistent) {
    play(driverActions());
}

INSTANTIATE_TEST_SUITE_P(WholeProgram, WholeProgramDriver, ::testing::ValuesIn(driverSeeds()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& seed) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // or underscores, so a seed listed twice would be refused.
                             return "seed" + std::to_string(seed.param);
                         });

}  // namespace haldrim::test
