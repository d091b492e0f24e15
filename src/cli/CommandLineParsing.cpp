// The options of haldrim-cli read into a command.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/BattleFile.h"

#include "cli/CommandLine.h"
#include "cli/CommandSpec.h"
#include "cli/OptionNames.h"

namespace haldrim {

namespace {

// All arguments after it are taken as files, even one whose name begins with a dash.
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kSeeHelp = " (see haldrim-cli --help)";
constexpr std::string_view kSwapWithoutFiles = "--swap needs the two army files it swaps";
constexpr std::string_view kModifiersWithFiles =
    "--mod-a and --mod-b are for battles without army files; the files give the totals";

// Order matters where an option has two spellings: the first is the one named in messages. An
// option that takes a value needs a case in textSlot, or it would be parsed as the seed; one that
// takes none needs a case in flagSlot, unless it is Help or Version, which the parser handles
// before the slots.
constexpr OptionName kOptions[] = {
    {"--mod-a", Option::ModifierA, true},
    {"--mod-b", Option::ModifierB, true},
    {"-n", Option::Count, true},
    {"--max-battles", Option::MaxBattles, true},
    {"--break-at", Option::BreakAt, true},
    {"--break-at-a", Option::BreakAtA, true},
    {"--break-at-b", Option::BreakAtB, true},
    {"--withdraw-a", Option::WithdrawA, true},
    {"--withdraw-b", Option::WithdrawB, true},
    {"--jobs", Option::Jobs, true},
    {"--seed", Option::Seed, true},
    {"--catalogue", Option::Catalogue, true},
    {"--side", Option::Side, true},
    {"--json", Option::Json, false},
    {"--apply", Option::Apply, false},
    {"--quiet", Option::Quiet, false},
    {"-q", Option::Quiet, false},
    {"--more-than-a", Option::MoreThanA, true},
    {"--more-than-b", Option::MoreThanB, true},
    {"--swap", Option::Swap, false},
    {"-o", Option::Output, true},
    {"--output", Option::Output, true},
    {"--help", Option::Help, false},
    {"-h", Option::Help, false},
    {"--version", Option::Version, false},
};

// "rate takes only --catalogue and --json, not", each option by its first name.
std::string onlyOptionsOf(const CommandSpec& command) {
    std::vector<std::string_view> names;
    OptionSet named = 0;
    for (const OptionName& option : kOptions) {
        // The set of options already named leaves out second spellings, so --quiet is listed and
        // -q is not.
        if (contains(command.options, option.option) && !contains(named, option.option)) {
            names.push_back(option.name);
            named |= optionSet({option.option});
        }
    }
    std::string text = std::string(command.name) + " takes only ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names become "a, b and c": nothing before the first, " and " before the last, a
        // comma before those between.
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    // Ends in "not" because usageError adds the refused option in quotes after it.
    return text + ", not";
}

// Beside a command's own; the usage names them with the others, not per command.
constexpr OptionSet kEveryCommandsOptions = optionSet({Option::Swap});

// Only a full, exact name matches; abbreviations are unknown options. The pointer leads into the
// static table and stays valid.
const OptionName* findOption(std::string_view name) {
    for (const OptionName& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const OptionName> optionNames() {
    return kOptions;
}

OptionSet acceptedOptions(const CommandSpec& command) {
    // The parser tests against this set, while onlyOptionsOf lists command.options alone, so
    // --swap is accepted without being named in the message.
    return command.options | kEveryCommandsOptions;
}

Failure usageError(std::string_view what, std::string_view argument) {
    std::string message(what);
    // "unknown option" with --foo becomes "unknown option '--foo' (see haldrim-cli --help)".
    // Without an argument the quotes are left out.
    if (!argument.empty()) {
        message += " '";
        message += argument;
        message += "'";
    }
    message += kSeeHelp;
    return {0, std::move(message)};
}

namespace {

// The whole text must be an unsigned number: "-1", "7x" and an empty text give nothing, and so
// does 18446744073709551616, one more than the type holds.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

// Gives the place where an option's text is kept, or null for one that keeps none. The seed is
// among the latter, as it is stored as a number. With no default case, a compiler can warn when a
// new option isn't handled.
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
        case Option::MoreThanA:
            return &options.moreThanA;
        case Option::MoreThanB:
            return &options.moreThanB;
        case Option::Side:
            return &options.side;
        case Option::BreakAtA:
            return &options.sideBreakAt[0];
        case Option::BreakAtB:
            return &options.sideBreakAt[1];
        case Option::WithdrawA:
            return &options.withdraw[0];
        case Option::WithdrawB:
            return &options.withdraw[1];
        case Option::Jobs:
            return &options.jobs;
        case Option::Output:
            return &options.output;
        case Option::Seed:
        case Option::Json:
        case Option::Quiet:
        case Option::Help:
        case Option::Version:
        case Option::Apply:
        case Option::Swap:
            break;
    }
    return nullptr;
}

// A null answer tells the parser that the option is not a plain switch and needs a value.
bool* flagSlot(CommandOptions& options, Option option) {
    switch (option) {
        case Option::Json:
            return &options.json;
        case Option::Quiet:
            return &options.quiet;
        case Option::Apply:
            return &options.apply;
        case Option::Swap:
            return &options.swap;
        default:
            return nullptr;
    }
}

Result<> checkArmyFiles(CommandOptions& options) {
    const CommandSpec& command = *options.command;
    // One battle file stands for both army files.
    if (options.armyFiles.size() == 1 && isBattleFilePath(options.armyFiles[0]) &&
        command.armyFiles != ArmyFiles::TwoOnly) {
        // Moved out before the count below, so the rest of the run sees either two army files or a
        // battle file, never both. A command that takes TwoOnly keeps the path as an army file and
        // fails the count with one.
        options.battleFile = std::move(options.armyFiles[0]);
        options.armyFiles.clear();
    }
    // A battle file counts as the two armies it holds. Two files pass for each command, none only
    // where TwoOrNone allows it, and one ordinary army file is refused.
    const std::size_t files = options.armyFiles.size() + (options.battleFile ? 2 : 0);
    const bool noneWill = command.armyFiles == ArmyFiles::TwoOrNone;
    if (files != 2 && !(noneWill && files == 0)) {
        return usageError(std::string(command.name) + " needs two army files, Side A's and Side B's" +
                          (command.armyFiles == ArmyFiles::TwoOnly ? "" : ", or one battle file") +
                          (noneWill ? ", or none" : ""));
    }
    if (command.check != nullptr) {
        // The command's own check runs after the count, so it can rely on the number of files, but
        // before --swap has exchanged them. Its message is wrapped again to add the pointer to the
        // help.
        if (const Result<> checked = command.check(options); !checked) {
            return usageError(checked.failure().description);
        }
    }
    // Zero files get this far only for a command that may run without any.
    if (files == 0 && options.swap) {
        return usageError(kSwapWithoutFiles);
    }
    if (files != 0 && (options.modifierA || options.modifierB)) {
        return usageError(kModifiersWithFiles);
    }
    return {};
}

}  // namespace

Result<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return usageError("missing command");
    }
    // The first argument is otherwise a command's name, so help and version have to be looked for
    // before findCommand. Any other option in this place ends as an unknown command.
    if (const OptionName* first = findOption(arguments[0]); first != nullptr) {
        if (first->option == Option::Help) {
            return CommandLine{HelpRequest{}};
        }
        if (first->option == Option::Version) {
            return CommandLine{VersionRequest{}};
        }
    }
    const CommandSpec* const command = findCommand(arguments[0]);
    if (command == nullptr) {
        return usageError("unknown command", arguments[0]);
    }
    CommandOptions options;
    options.command = command;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (!optionsEnded && name == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" and an empty argument are taken as files too. Files and options may be mixed,
        // since the files are counted only after the loop.
        if (optionsEnded || name.size() < 2 || name[0] != '-') {
            options.armyFiles.push_back(arguments[i]);
            continue;
        }
        std::optional<std::string_view> value;
        // --name=value as well as --name value.
        if (const auto equals = name.find('=');
            name.substr(0, 2) == "--" && equals != std::string_view::npos) {
            // Only the first equals sign divides, so --catalogue=a=b has the value "a=b", and
            // --output= has an empty value rather than a missing one. A short option isn't
            // divided: -n=5 is looked up whole and is unknown.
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
        // Tested before the command's accepted options, so help works after each command without
        // being in its set. An error in an earlier argument is still reported first.
        if (option->option == Option::Help) {
            return CommandLine{HelpRequest{}};
        }
        if (option->option == Option::Version) {
            return CommandLine{VersionRequest{}};
        }
        if (!contains(acceptedOptions(*command), option->option)) {
            return usageError(onlyOptionsOf(*command), name);
        }
        // A switch is done here; what goes on below needs a value.
        if (bool* const flag = flagSlot(options, option->option)) {
            *flag = true;
            continue;
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return usageError("missing value of option", name);
            }
            // The next argument is taken whatever it looks like, so --mod-a -2 gives "-2".
            // Advancing i keeps it from being read again as an option or a file.
            value = arguments[++i];
        }
        // An option given twice keeps its last value. An option without a text slot can only be
        // the seed at this point, and it is parsed at once.
        if (std::optional<std::string>* const slot = textSlot(options, option->option)) {
            *slot = *value;
        } else if (!(options.seed = parseSeed(*value))) {
            return usageError("the seed must be a whole number from 0 to 18446744073709551615, not", *value);
        }
    }
    // Has to wait for the loop's end, since files and options may come in any order.
    if (Result<> checked = checkArmyFiles(options); !checked) {
        return checked.failure();
    }
    // From here on the files stand as if given the other way round, so the
    // options that name a side name the side each file is on now.
    if (options.swap && !options.battleFile) {
        // Both files exist here, because --swap without files was refused above. A battle file is
        // left alone: its path holds both armies, and options.swap tells openBattleArmies to
        // exchange them.
        std::swap(options.armyFiles[0], options.armyFiles[1]);
    }
    return CommandLine{std::move(options)};
}

}  // namespace haldrim
