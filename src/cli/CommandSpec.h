#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/CommandOption.h"
#include "core/Result.h"

namespace haldrim {

class BatchRun;
struct BattleFile;

// How a command's run ended when it did not fail; the exit status follows
// from it, or from the failure.
enum class RunEnd { Done, Stopped };

// Two army files or one battle file; TwoOnly takes army files alone.
enum class ArmyFiles { Two, TwoOrNone, TwoOnly };

// What a command runs with: the program started, the armies loaded.
struct CommandContext {
    BatchRun& batch;
    const CommandOptions& options;
    const RunEnvironment& environment;
    std::ostream& out;
    std::ostream& err;
    // The battle file the armies came from, if they came from one.
    const BattleFile* battle = nullptr;
};

// One command of haldrim-cli, all that parsing, --help and the run need.
struct CommandSpec {
    std::string_view name;
    // Its forms after "haldrim-cli ", one a line; a line that starts with a
    // space goes on with the form above.
    std::string_view usage;
    // What --help says it does, one line of the help a line.
    std::string_view summary;
    ArmyFiles armyFiles;
    // Beside --help and --version, which every command answers.
    OptionSet options;
    // Fails with what is wrong with the command's own option values.
    Result<> (*check)(const CommandOptions&);
    // A failure is written by the caller, once.
    Result<RunEnd> (*run)(const CommandContext&);
};

// In the order --help lists them.
std::span<const CommandSpec* const> commandTable();
const CommandSpec* findCommand(std::string_view name);

// Opens the combat tab; without army files types --mod-a and --mod-b into the totals.
void openCombatTab(const CommandContext& context);

}  // namespace haldrim
