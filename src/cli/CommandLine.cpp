#include "cli/CommandLine.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "battle/ExactOdds.h"
#include "battle/Simulation.h"
#include "cli/BatchRun.h"
#include "cli/CampaignCommand.h"
#include "cli/FightCommand.h"
#include "cli/JsonWriter.h"
#include "cli/OddsReport.h"
#include "cli/RatingReport.h"
#include "cli/RunWatch.h"
#include "cli/TerminalText.h"
#include "core/FileReading.h"
#include "core/MainForm.h"
#include "ui/ProgramVersion.h"

namespace haldrim {

namespace {

constexpr std::string_view kProgramName = "haldrim-cli";
constexpr char kDefaultModifier[] = "0";
constexpr std::string_view kNotAFile = "not a regular file";

void writeSimulationJson(std::ostream& out, const BattleTally& tally, std::int64_t asked) {
    const SimulationFigures figures = figuresOf(tally);
    JsonWriter json(out);
    json.beginObject().key("battles").integer(tally.N);
    json.key("sideA").beginObject().key("winsPercent").number(figures.winsAPercent);
    json.key("averageCasualties").number(figures.averageCasualtiesA).endObject();
    json.key("sideB").beginObject().key("winsPercent").number(figures.winsBPercent);
    json.key("averageCasualties").number(figures.averageCasualtiesB).endObject();
    json.key("tiesPercent").number(figures.tiesPercent);
    if (tally.N < asked) {
        json.key("stopped").boolean(true).key("battlesAsked").integer(asked);
    }
    json.endObject();
    out << '\n';
}

// The report as a message box shows it, with the line ends of this system.
void writeReport(std::ostream& out, std::string_view report) {
    for (const char c : report) {
        if (c != '\r') {
            out << c;
        }
    }
}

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
    std::string bytes;
    if (const int error = readFileContents(path, bytes); error != 0) {
        writeFailure(err, path, error);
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

void openCombatTab(BatchRun& batch, const CommandOptions& options) {
    batch.clickTab(kTabCombat);
    if (options.armyFiles.empty()) {
        MainForm& form = batch.form();
        form.txtTotalMod[0].setText(options.modifierA.value_or(kDefaultModifier));
        form.txtTotalMod[1].setText(options.modifierB.value_or(kDefaultModifier));
    }
}

// Shows the progress where asked and stops at Ctrl+C; true when stopped.
bool simulate(BatchRun& batch, const CommandOptions& options, const RunEnvironment& environment,
              std::ostream& out, std::ostream& err) {
    openCombatTab(batch, options);
    RunWatch watch(batch, options, environment, err, "battles");
    const BatchRun::Simulation simulation = batch.simulate(options.count);
    watch.finish();
    const bool stopped = simulation.tally.N < watch.asked();
    if (options.json) {
        writeSimulationJson(out, simulation.tally, watch.asked());
        return stopped;
    }
    watch.writeStopped(out, simulation.tally.N);
    writeReport(out, simulation.report);
    return stopped;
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
        if (options.command == Command::Campaign) {
            if (runCampaigns(batch, options, environment, out, err)) {
                return kExitInterrupted;
            }
        } else if (options.command == Command::Odds) {
            openCombatTab(batch, options);
            const ExactOdds odds = exactOdds(batch.form());
            const Armies* const loaded = options.armyFiles.empty() ? nullptr : &batch.form().armies;
            options.json ? writeOddsJson(out, odds) : writeOddsText(out, odds, loaded);
        } else if (options.command == Command::Fight) {
            if (!runFight(batch, options, out, err)) {
                return kExitFailure;
            }
        } else if (options.command == Command::Simulate) {
            if (simulate(batch, options, environment, out, err)) {
                return kExitInterrupted;
            }
        } else if (options.json) {
            writeRatingJson(out, batch.form());
        } else {
            writeRatingTable(out, batch.form());
        }
    } catch (const BatchPlatform::ProgramEnded&) {
        return kExitFailure;
    }
    return kExitSuccess;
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
