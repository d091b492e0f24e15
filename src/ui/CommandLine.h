#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace haldrim {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitProgramEnded = 1;
inline constexpr int kExitUsage = 2;

struct SimulateOptions {
    std::string modifierA = "0";
    std::string modifierB = "0";
    std::string count = "1000";  // the input box's answer
    std::optional<std::uint64_t> seed;
    bool json = false;
};

struct HelpRequest {};

struct UsageError {
    std::string message;
};

using CommandLine = std::variant<SimulateOptions, HelpRequest, UsageError>;

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Runs haldrim-cli and returns its exit status. The catalogue is looked for
// in programFolder, as the window looks for it beside the program.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err);

}  // namespace haldrim
