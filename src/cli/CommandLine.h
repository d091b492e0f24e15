#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Result.h"

namespace haldrim {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// A run stopped by Ctrl+C, as shells count a program that SIGINT ended.
inline constexpr int kExitInterrupted = 130;

struct CommandSpec;

struct CommandOptions {
    // A row of the command table.
    const CommandSpec* command = nullptr;
    // None, or Side A's then Side B's.
    std::vector<std::string> armyFiles;
    // In place of the two army files, the battle file that holds both armies.
    std::optional<std::string> battleFile;
    // Pack only: the battle file written.
    std::optional<std::string> output;
    // Typed into the combat tab's totals; only without army files.
    std::optional<std::string> modifierA;
    std::optional<std::string> modifierB;
    // The input box's answer; without it, the box's own default.
    std::optional<std::string> count;
    std::optional<std::uint64_t> seed;
    // Campaign only: the cap of battles and the break point in percent.
    std::optional<std::string> maxBattles;
    std::optional<std::string> breakAt;
    // Advise only: "a" or "b", the one side whose changes are listed.
    std::optional<std::string> side;
    // Campaign only: each side's own break point and rule of withdrawal.
    std::array<std::optional<std::string>, 2> sideBreakAt;
    std::array<std::optional<std::string>, 2> withdraw;
    // Campaign only: the threads that fight the campaigns.
    std::optional<std::string> jobs;
    // In place of the catalogue beside the program.
    std::optional<std::string> catalogue;
    bool json = false;
    // Fight only: apply both sides' losses and save both army files.
    bool apply = false;
    // No progress line, even on a terminal.
    bool quiet = false;
    // Every command with army files: they were given the other way round,
    // and armyFiles holds them swapped; a battle file's armies are swapped
    // as they are opened.
    bool swap = false;
    // Odds only: the percentages of its soldiers each side's chance of
    // losing more than is asked for, in place of the report.
    std::optional<std::string> moreThanA;
    std::optional<std::string> moreThanB;
};

// Whether the command line gives armies: two army files or a battle file.
inline bool givesArmies(const CommandOptions& options) {
    return !options.armyFiles.empty() || options.battleFile.has_value();
}

struct HelpRequest {};
struct VersionRequest {};

using CommandLine = std::variant<CommandOptions, HelpRequest, VersionRequest>;

// The arguments after the program's name; a bad command line fails with its
// usage error.
Result<CommandLine> parseCommandLine(const std::vector<std::string>& arguments);

// A bad command line, described by what is wrong, the argument quoted, and
// where to read more.
Failure usageError(std::string_view what, std::string_view argument = {});

// What --help prints.
std::string_view usageText();

// What a run may know of where it was started.
struct RunEnvironment {
    // A long simulation shows its progress on err only when err is a terminal.
    bool errorIsTerminal = false;
    // Seconds, never going back; needed for the progress line.
    std::function<double()> clock;
    // True once the user asked the run to stop (Ctrl+C).
    std::function<bool()> stopRequested;
};

// Runs haldrim-cli and returns its exit status. Without --catalogue the
// catalogue is looked for through programFolder, as the window looks for it.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const RunEnvironment& environment = {});

}  // namespace haldrim
