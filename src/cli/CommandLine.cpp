#include "cli/CommandLine.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/TerminalText.h"
#include "core/FileReading.h"
#include "ui/ProgramVersion.h"

namespace haldrim {

namespace {

constexpr std::string_view kProgramName = "haldrim-cli";
constexpr std::string_view kNotAFile = "not a regular file";

void writeFailure(std::ostream& err, std::string_view what, std::string_view reason) {
    err << kProgramName << ": " << terminalText(what) << ": " << reason << '\n';
}

void writeFailure(std::ostream& err, std::string_view what, int error) {
    writeFailure(err, what, std::generic_category().message(error));
}

// A chosen catalogue that cannot be read is a failure, since the ratings
// would silently leave its modifiers out. Only a file will do: a pipe or a
// device might never end, and is looked at without being opened.
bool catalogueReadable(const std::string& path, std::ostream& err) {
    std::error_code unexamined;
    const std::filesystem::file_status status = std::filesystem::status(path, unexamined);
    if (std::filesystem::is_directory(status)) {
        writeFailure(err, path, EISDIR);
        return false;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        writeFailure(err, path, kNotAFile);
        return false;
    }
    if (const Result<std::string> read = readFileContents(path); !read) {
        writeFailure(err, path, read.failure().description);
        return false;
    }
    return true;
}

// Both sides saved to one file would keep only Side B's losses.
constexpr std::string_view kApplyToOneFile = "--apply needs two different army files";

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code unexamined;
    return std::filesystem::equivalent(a, b, unexamined);
}

bool loadArmies(BatchRun& batch, const std::vector<std::string>& armyFiles) {
    if (!batch.loadArmy(kTabSideA, armyFiles[0]) || !batch.loadArmy(kTabSideB, armyFiles[1])) {
        return false;
    }
    batch.clickTab(kTabSideA);
    return true;
}

int exitStatusOf(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Done:
            return kExitSuccess;
        case RunOutcome::Failed:
            return kExitFailure;
        case RunOutcome::Stopped:
            return kExitInterrupted;
    }
    return kExitFailure;
}

int run(const CommandOptions& options, const std::string& programFolder, const RunEnvironment& environment,
        std::ostream& out, std::ostream& err) {
    if (options.catalogue && !catalogueReadable(*options.catalogue, err)) {
        return kExitFailure;
    }
    if (options.apply && sameFile(options.armyFiles[0], options.armyFiles[1])) {
        err << kProgramName << ": " << usageError(kApplyToOneFile).message << '\n';
        return kExitUsage;
    }
    BatchRun batch(programFolder, options.seed, err);
    try {
        batch.start(options.catalogue);
        if (!options.armyFiles.empty() && !loadArmies(batch, options.armyFiles)) {
            return kExitFailure;
        }
        return exitStatusOf(options.command->run({batch, options, environment, out, err}));
    } catch (const BatchPlatform::ProgramEnded&) {
        return kExitFailure;
    }
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const RunEnvironment& environment) {
    const CommandLine commandLine = parseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&commandLine)) {
        err << kProgramName << ": " << terminalText(error->message) << '\n';
        return kExitUsage;
    }
    if (std::holds_alternative<HelpRequest>(commandLine)) {
        out << usageText();
        return kExitSuccess;
    }
    if (std::holds_alternative<VersionRequest>(commandLine)) {
        out << kProgramName << ' ' << programVersion() << '\n';
        return kExitSuccess;
    }
    return run(std::get<CommandOptions>(commandLine), programFolder, environment, out, err);
}

}  // namespace haldrim
