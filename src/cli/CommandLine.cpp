/*
 * Runs one command line from its arguments to an exit status. Parsing comes first, and help and
 * version are answered without starting the program. Otherwise run() checks the chosen files,
 * starts a batch, puts the armies on their tabs and calls the command's own function. A bad
 * command line gives status 2, a failure 1 and a stopped run 130.
 */
#include "cli/CommandLine.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <utility>

#include "cli/BatchRun.h"
#include "cli/BattleFileRun.h"
#include "cli/CommandSpec.h"
#include "cli/TerminalText.h"
#include "core/FileReading.h"
#include "ui/ProgramVersion.h"

namespace haldrim {

namespace {

constexpr std::string_view kProgramName = "haldrim-cli";
constexpr std::string_view kNotAFile = "not a regular file";

// What failed and why, on one line.
void writeFailure(std::ostream& err, const Failure& failure) {
    err << kProgramName << ": " << terminalText(failure.about) << ": " << failure.description << '\n';
}

// A chosen catalogue that cannot be read is a failure, since the ratings
// would silently leave its modifiers out. Only a file will do: a pipe or a
// device might never end, and is looked at without being opened.
Result<> readableCatalogue(const std::string& path) {
    std::error_code unexamined;
    // The error code keeps this from throwing. A path that is missing or can't be examined passes
    // both tests below, and the read then fails with the reason.
    const std::filesystem::file_status status = std::filesystem::status(path, unexamined);
    if (std::filesystem::is_directory(status)) {
        return systemFailure(EISDIR, path);
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return Failure{0, std::string(kNotAFile), path};
    }
    // The contents are dropped; reading them only shows that the file can be read, before the
    // batch is started with its path.
    if (Result<std::string> read = readFileContents(path); !read) {
        return read.failure();
    }
    return {};
}

// Both sides saved to one file would keep only Side B's losses.
constexpr std::string_view kApplyToOneFile = "--apply needs two different army files";

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code unexamined;
    // Compares the files themselves, not the spelling of their paths, so "A.Army" and "./A.Army"
    // are the same, as are two links to one file. An error, such as a missing file, counts as
    // different and is left for the loading to report.
    return std::filesystem::equivalent(a, b, unexamined);
}

// A failure is one the program told, and the batch passed on.
Result<> loadArmies(BatchRun& batch, const std::vector<std::string>& armyFiles) {
    // Side B is loaded only once Side A has been. Both indexes exist because parsing lets through
    // two army files or none.
    Result<> loaded = batch.loadArmy(kTabSideA, armyFiles[0]);
    if (loaded) {
        loaded = batch.loadArmy(kTabSideB, armyFiles[1]);
    }
    if (loaded) {
        batch.clickTab(kTabSideA);
    }
    return loaded;
}

int exitStatusOf(const Result<RunEnd>& ended, std::ostream& err) {
    if (!ended) {
        writeFailure(err, ended.failure());
        return kExitFailure;
    }
    return ended.value() == RunEnd::Stopped ? kExitInterrupted : kExitSuccess;
}

int run(CommandOptions options, const std::string& programFolder, const RunEnvironment& environment,
        std::ostream& out, std::ostream& err) {
    if (options.catalogue) {
        if (Result<> readable = readableCatalogue(*options.catalogue); !readable) {
            writeFailure(err, readable.failure());
            return kExitFailure;
        }
    }
    // A battle file leaves armyFiles empty, so it has to be ruled out before the two paths are
    // compared.
    if (options.apply && !options.battleFile && sameFile(options.armyFiles[0], options.armyFiles[1])) {
        err << kProgramName << ": " << usageError(kApplyToOneFile).description << '\n';
        return kExitUsage;
    }
    std::optional<BattleFile> battle;
    if (options.battleFile) {
        // Read before the batch is made, since the batch takes the seed when it is constructed and
        // the file may supply it.
        Result<BattleFile> read = readBattleFileAt(*options.battleFile);
        if (!read) {
            writeFailure(err, read.failure());
            return kExitFailure;
        }
        battle = std::move(read).value();
        // The battle's own seed, unless one is given.
        if (!options.seed) {
            options.seed = battle->seed;
        }
    }
    BatchRun batch(programFolder, options.seed, err);
    try {
        if (battle && !options.catalogue) {
            // Without a chosen catalogue, the rows the battle's armies tick serve as one, so the
            // battle opens without the catalogue it was made with.
            batch.start(standInCatalogue(*battle));
        } else {
            batch.start(options.catalogue);
        }
        if (battle) {
            if (Result<> opened = openBattleArmies(batch, *battle, options.swap, *options.battleFile);
                !opened) {
                writeFailure(err, opened.failure());
                return kExitFailure;
            }
        } else if (!options.armyFiles.empty() && !loadArmies(batch, options.armyFiles)) {
            // Nothing is written here because the batch has already passed the failure on; a
            // battle file's failure above has to be written.
            return kExitFailure;
        }
        // The command gets a pointer into `battle`, null when armies came from army files or not
        // at all, and it is valid only during this call.
        return exitStatusOf(
            options.command->run({batch, options, environment, out, err, battle ? &*battle : nullptr}), err);
    } catch (const BatchPlatform::ProgramEnded&) {
        // Thrown when the program ends itself inside the batch, from the start on, so the whole
        // run is within the try.
        return kExitFailure;
    }
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const RunEnvironment& environment) {
    const Result<CommandLine> parsed = parseCommandLine(arguments);
    if (!parsed) {
        err << kProgramName << ": " << terminalText(parsed.failure().description) << '\n';
        return kExitUsage;
    }
    const CommandLine& commandLine = parsed.value();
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
