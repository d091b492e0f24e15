// The options of haldrim-cli read into a command.
#include <charconv>
#include <optional>
#include <string_view>

#include "cli/CampaignCommand.h"
#include "cli/CommandLine.h"

namespace haldrim {

namespace {

constexpr std::string_view kRateCommand = "rate";
constexpr std::string_view kSimulateCommand = "simulate";
constexpr std::string_view kCampaignCommand = "campaign";
constexpr std::string_view kOddsCommand = "odds";
constexpr std::string_view kFightCommand = "fight";
constexpr std::string_view kEndOfOptions = "--";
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

}  // namespace

UsageError usageError(std::string_view what, std::string_view argument) {
    std::string message(what);
    if (!argument.empty()) {
        message += " '";
        message += argument;
        message += "'";
    }
    message += kSeeHelp;
    return {message};
}

namespace {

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

}  // namespace haldrim
