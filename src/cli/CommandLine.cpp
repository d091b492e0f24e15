#include "cli/CommandLine.h"

#include <cerrno>
#include <charconv>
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
#include "cli/JsonText.h"
#include "cli/OddsReport.h"
#include "cli/RatingReport.h"
#include "cli/RunWatch.h"
#include "core/FileReading.h"
#include "core/MainForm.h"

namespace haldrim {

namespace {

constexpr std::string_view kProgramName = "haldrim-cli";
constexpr std::string_view kRateCommand = "rate";
constexpr std::string_view kSimulateCommand = "simulate";
constexpr std::string_view kCampaignCommand = "campaign";
constexpr std::string_view kOddsCommand = "odds";
constexpr std::string_view kFightCommand = "fight";
constexpr std::string_view kEndOfOptions = "--";
constexpr char kDefaultModifier[] = "0";
constexpr std::string_view kNotAFile = "not a regular file";

constexpr std::string_view kUsage =
    "Usage: haldrim-cli rate A.Army B.Army [--catalogue PATH] [--json]\n"
    "       haldrim-cli simulate A.Army B.Army [-n N] [--seed S] [--catalogue PATH] [--json]\n"
    "                            [--quiet]\n"
    "       haldrim-cli simulate [--mod-a TEXT] [--mod-b TEXT] [-n N] [--seed S] [--json]\n"
    "                            [--quiet]\n"
    "       haldrim-cli campaign A.Army B.Army [-n M] [--max-battles K] [--break-at PERCENT]\n"
    "                            [--seed S] [--catalogue PATH] [--json] [--quiet]\n"
    "       haldrim-cli odds [--mod-a TEXT] [--mod-b TEXT] [--json]\n"
    "       haldrim-cli odds A.Army B.Army [--catalogue PATH] [--json]\n"
    "       haldrim-cli fight A.Army B.Army [--seed S] [--catalogue PATH] [--json] [--apply]\n"
    "       haldrim-cli --help\n"
    "\n"
    "Every command plays what a user would do in the window. With army files it\n"
    "starts the program, loads A.Army on the tab \"Army: Side A\" and B.Army on the tab\n"
    "\"Army: Side B\" with \"Load\", and goes back to the tab of Side A.\n"
    "\n"
    "rate      prints each side's name, soldiers, troop ratio bonus, experience bonus\n"
    "          and total modifier, and the troop ratio that the tab of Side A shows.\n"
    "simulate  fights the battle of the \"Run Combat\" tab N times, exactly as\n"
    "          \"Simulate N Battles\" does, and prints how often each side won or tied\n"
    "          and its average casualties. The totals are those of the army files, or\n"
    "          without files those given with --mod-a and --mod-b.\n"
    "campaign  fights M campaigns to the finish, each from the two armies as loaded:\n"
    "          battle after battle as the simulation fights one, each followed by\n"
    "          both sides' \"Apply Casualties\", until a side is annihilated or broken\n"
    "          or K battles were fought. It prints how often each side was left\n"
    "          standing, how often neither was (both fell at once, or the cap came\n"
    "          first), how many battles campaigns lasted, each side's chance of\n"
    "          standing after every battle and each unit's average survivors.\n"
    "odds      prints the exact chances of the battle that \"Simulate N Battles\"\n"
    "          would fight next: wins, ties, expected casualties and losses of each\n"
    "          unit, and the distributions of the margin and of the loser's\n"
    "          casualties (with --json also of the victor's). No die is rolled.\n"
    "fight     fights one battle exactly as \"Simulate N Battles\" fights each of\n"
    "          its battles (\"Roll All\", then the victor's second roll after a\n"
    "          natural one or twenty) and prints it: both armies, each side's die +\n"
    "          total = result, the winner and margin, the outcome, the loser's\n"
    "          casualties, the victor's roll (die and bonus, the natural die and\n"
    "          the second roll), the victor's share and casualties, and each\n"
    "          unit's losses out of what it had. With the same seed it fights the\n"
    "          battle that simulate -n 1 fights.\n"
    "\n"
    "  --mod-a TEXT      Side A's total modifier, typed as into the window (default 0);\n"
    "                    not with army files\n"
    "  --mod-b TEXT      Side B's total modifier (default 0); not with army files\n"
    "  -n N              the number of battles, read as the window reads the answer of\n"
    "                    its input box: 1e3 is 1000, 12.5 is 12, 0 or text is 1\n"
    "                    (default 1000); for campaign, the number of campaigns, a whole\n"
    "                    number from 1 to 2000000000 (default 10000)\n"
    "  --max-battles K   campaign: the battles after which a campaign ends undecided,\n"
    "                    1 to 1000 (default 20)\n"
    "  --break-at PERCENT  campaign: a side is broken when its soldiers fall below\n"
    "                    this share of those it started with, 0 to 100 (default 0:\n"
    "                    only annihilation ends a campaign)\n"
    "  --seed S          a whole number from 0 to 18446744073709551615; the same seed\n"
    "                    gives the same output (default: a seed from the clock)\n"
    "  --catalogue PATH  the catalogue of miscellaneous modifiers read at start-up\n"
    "                    (default: modif.txt beside the program, else in its installed\n"
    "                    data folder)\n"
    "  --json            one JSON line instead of the text; for fight the record's\n"
    "                    fields, among them \"winSide\" (0 Side A won, 1 Side B,\n"
    "                    2 tie), \"loserCasualties\" and \"victorCasualties\"\n"
    "  --apply           fight: then \"Apply Casualties\" for Side A and Side B, and\n"
    "                    save both reduced armies back to their files as \"Save\"\n"
    "                    does; when Side A's file cannot be written Side B's is left\n"
    "                    as it was\n"
    "  --quiet, -q       no progress line; without it, a simulation that lasts more\n"
    "                    than a second shows one on standard error when that is a\n"
    "                    terminal\n"
    "  --help            this text\n"
    "\n"
    "Arguments after -- are army files, even when they start with '-'. What the\n"
    "window would show in a message box goes to standard error, one line each.\n"
    "\n"
    "Ctrl+C stops a simulation; the report on the battles fought so far follows the\n"
    "line \"Stopped after K of N battles.\" (with --json: \"stopped\":true and\n"
    "\"battlesAsked\":N), and the exit status is 130.\n"
    "Campaigns stop the same way, with \"Stopped after K of M campaigns.\" (with\n"
    "--json: \"stopped\":true and \"campaignsAsked\":M).\n"
    "\n"
    "Exit status: 0 done, 1 an army file or the catalogue could not be read or an\n"
    "army file could not be saved,\n"
    "2 a bad command line, 130 a run stopped by Ctrl+C.\n";

constexpr std::string_view kSeeHelp = " (see haldrim-cli --help)";

enum class Option {
    ModifierA,
    ModifierB,
    Count,
    Seed,
    Catalogue,
    Json,
    Quiet,
    Help,
    MaxBattles,
    BreakAt,
    Apply
};

struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
    bool simulateOnly;
};

constexpr OptionName kOptions[] = {
    {"--mod-a", Option::ModifierA, true, true},
    {"--mod-b", Option::ModifierB, true, true},
    {"-n", Option::Count, true, true},
    {"--seed", Option::Seed, true, true},
    {"--catalogue", Option::Catalogue, true, false},
    {"--json", Option::Json, false, false},
    {"--quiet", Option::Quiet, false, true},
    {"-q", Option::Quiet, false, true},
    {"--help", Option::Help, false, false},
    {"-h", Option::Help, false, false},
    {"--max-battles", Option::MaxBattles, true, true},
    {"--break-at", Option::BreakAt, true, true},
    {"--apply", Option::Apply, false, true},
};

const OptionName* findOption(std::string_view name) {
    for (const OptionName& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

UsageError usageError(std::string_view what, std::string_view argument = {}) {
    std::string message(what);
    if (!argument.empty()) {
        message += " '";
        message += argument;
        message += "'";
    }
    message += kSeeHelp;
    return {message};
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

std::optional<std::string>* textSlot(CommandOptions& options, Option option) {
    switch (option) {
        case Option::ModifierA:
            return &options.modifierA;
        case Option::ModifierB:
            return &options.modifierB;
        case Option::Count:
            return &options.count;
        case Option::Catalogue:
            return &options.catalogue;
        case Option::MaxBattles:
            return &options.maxBattles;
        case Option::BreakAt:
            return &options.breakAt;
        case Option::Seed:
        case Option::Json:
        case Option::Quiet:
        case Option::Help:
        case Option::Apply:
            break;
    }
    return nullptr;
}

bool* flagSlot(CommandOptions& options, Option option) {
    switch (option) {
        case Option::Json:
            return &options.json;
        case Option::Quiet:
            return &options.quiet;
        case Option::Apply:
            return &options.apply;
        default:
            return nullptr;
    }
}

std::optional<UsageError> checkArmyFiles(const CommandOptions& options) {
    const std::size_t files = options.armyFiles.size();
    if (options.command == Command::Rate && files != 2) {
        return usageError("rate needs two army files, Side A's and Side B's");
    }
    const bool filesOrNone = options.command == Command::Simulate || options.command == Command::Odds;
    if (filesOrNone && files != 0 && files != 2) {
        return usageError(options.command == Command::Odds
                              ? "odds needs two army files, Side A's and Side B's, or none"
                              : "simulate needs two army files, Side A's and Side B's, or none");
    }
    if (options.command == Command::Campaign && files != 2) {
        return usageError("campaign needs two army files, Side A's and Side B's");
    }
    if (options.command == Command::Fight && files != 2) {
        return usageError("fight needs two army files, Side A's and Side B's");
    }
    if (options.command != Command::Fight && options.apply) {
        return usageError("--apply is for fight only");
    }
    if (options.command != Command::Campaign && (options.maxBattles || options.breakAt)) {
        return usageError("--max-battles and --break-at are for campaign only");
    }
    if (options.command == Command::Campaign) {
        if (const std::optional<std::string> wrong = checkCampaignOptions(options)) {
            return usageError(*wrong);
        }
    }
    if (files != 0 && (options.modifierA || options.modifierB)) {
        return usageError(
            "--mod-a and --mod-b are for battles without army files; the files give the totals");
    }
    return std::nullopt;
}

void writeSimulationJson(std::ostream& out, const BattleTally& tally, std::int64_t asked) {
    const SimulationFigures figures = figuresOf(tally);
    out << "{\"battles\":" << tally.N << ",\"sideA\":{\"winsPercent\":" << jsonNumber(figures.winsAPercent)
        << ",\"averageCasualties\":" << jsonNumber(figures.averageCasualtiesA)
        << "},\"sideB\":{\"winsPercent\":" << jsonNumber(figures.winsBPercent)
        << ",\"averageCasualties\":" << jsonNumber(figures.averageCasualtiesB)
        << "},\"tiesPercent\":" << jsonNumber(figures.tiesPercent);
    if (tally.N < asked) {
        out << ",\"stopped\":true,\"battlesAsked\":" << asked;
    }
    out << "}\n";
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
    err << kProgramName << ": " << what << ": " << reason << '\n';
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
            options.json ? writeOddsJson(out, odds) : writeOddsText(out, odds);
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

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return usageError("missing command");
    }
    if (const OptionName* first = findOption(arguments[0]);
        first != nullptr && first->option == Option::Help) {
        return HelpRequest{};
    }
    CommandOptions options;
    if (arguments[0] == kRateCommand) {
        options.command = Command::Rate;
    } else if (arguments[0] == kCampaignCommand) {
        options.command = Command::Campaign;
    } else if (arguments[0] == kOddsCommand) {
        options.command = Command::Odds;
    } else if (arguments[0] == kFightCommand) {
        options.command = Command::Fight;
    } else if (arguments[0] != kSimulateCommand) {
        return usageError("unknown command", arguments[0]);
    }
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (!optionsEnded && name == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || name.size() < 2 || name[0] != '-') {
            options.armyFiles.push_back(arguments[i]);
            continue;
        }
        std::optional<std::string_view> value;
        // --name=value as well as --name value.
        if (const auto equals = name.find('=');
            name.substr(0, 2) == "--" && equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionName* const option = findOption(name);
        if (option == nullptr) {
            return usageError("unknown option", arguments[i]);
        }
        if (!option->takesValue && value) {
            return usageError("the option takes no value:", arguments[i]);
        }
        if (option->simulateOnly && options.command == Command::Rate) {
            return usageError("rate takes no option", name);
        }
        if (option->option == Option::Help) {
            return HelpRequest{};
        }
        if (options.command == Command::Odds &&
            (option->option == Option::Count || option->option == Option::Seed ||
             option->option == Option::Quiet)) {
            return usageError("odds rolls no dice and takes no option", name);
        }
        if (options.command == Command::Fight &&
            (option->option == Option::Count || option->option == Option::Quiet)) {
            return usageError("fight fights one battle and takes no option", name);
        }
        if (bool* const flag = flagSlot(options, option->option)) {
            *flag = true;
            continue;
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return usageError("missing value of option", name);
            }
            value = arguments[++i];
        }
        if (std::optional<std::string>* const slot = textSlot(options, option->option)) {
            *slot = *value;
        } else if (!(options.seed = parseSeed(*value))) {
            return usageError("the seed must be a whole number from 0 to 18446744073709551615, not", *value);
        }
    }
    if (std::optional<UsageError> error = checkArmyFiles(options)) {
        return *error;
    }
    return options;
}

int runCommandLine(const std::vector<std::string>& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const RunEnvironment& environment) {
    const CommandLine commandLine = parseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&commandLine)) {
        err << kProgramName << ": " << error->message << '\n';
        return kExitUsage;
    }
    if (std::holds_alternative<HelpRequest>(commandLine)) {
        out << kUsage;
        return kExitSuccess;
    }
    return run(std::get<CommandOptions>(commandLine), programFolder, environment, out, err);
}

}  // namespace haldrim
