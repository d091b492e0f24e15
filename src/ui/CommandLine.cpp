/*
 * Parses the arguments into exactly one of three results, then acts on it: an error goes to the
 * error stream, the usage text goes to the output, and a simulation is run. Parsing touches no
 * form and prints nothing, so it can be called by itself. A run drives the same form code as the
 * window, with a batch platform in place of the screen: the start-up comes first, then the options
 * are written into the text boxes and the input box's answer is set, and then the battles are
 * fought. The result is printed from the returned tally as JSON, or from the recorded message box
 * as a report.
 */
#include "ui/CommandLine.h"

#include <charconv>
#include <memory>
#include <ostream>
#include <string_view>

#include "battle/Simulation.h"
#include "core/Random.h"
#include "ui/BatchPlatform.h"
#include "ui/Main.h"

namespace haldrim {

namespace {

constexpr std::string_view kProgramName = "haldrim-cli";
constexpr std::string_view kSimulateCommand = "simulate";
constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kShortHelpOption = "-h";
constexpr std::string_view kModifierAOption = "--mod-a";
constexpr std::string_view kModifierBOption = "--mod-b";
constexpr std::string_view kCountOption = "-n";
constexpr std::string_view kSeedOption = "--seed";
constexpr std::string_view kJsonOption = "--json";

constexpr std::string_view kUsage =
    "Usage: haldrim-cli simulate [--mod-a TEXT] [--mod-b TEXT] [-n N] [--seed S] [--json]\n"
    "       haldrim-cli --help\n"
    "\n"
    "Fights the battle of the \"Run Combat\" tab N times, exactly as \"Simulate N Battles\"\n"
    "does, and prints how often each side won or tied and its average casualties.\n"
    "\n"
    "  --mod-a TEXT  Side A's total modifier, typed as into the window (default 0)\n"
    "  --mod-b TEXT  Side B's total modifier (default 0)\n"
    "  -n N          the number of battles, read as the window reads the answer of\n"
    "                its input box: 1e3 is 1000, 12.5 is 12, 0 or text is 1 (default 1000)\n"
    "  --seed S      a whole number from 0 to 18446744073709551615; the same seed\n"
    "                gives the same output (default: a seed from the clock)\n"
    "  --json        one JSON line with the unrounded figures instead of the report\n"
    "  --help        this text\n"
    "\n"
    "Exit status: 0 done, 2 a bad command line.\n";

constexpr std::string_view kSeeHelp = " (see haldrim-cli --help)";
// Seventeen significant digits are enough for a reader to get back the very same double.
constexpr int kJsonDigits = 17;

// Quotes the offending argument, so that an empty one shows too: unknown option '--foo' (see
// haldrim-cli --help).
UsageError usageError(std::string_view what, std::string_view argument) {
    std::string message(what);
    message += " '";
    message += argument;
    message += "'";
    message += kSeeHelp;
    return {message};
}

// The whole text has to be the number. from_chars skips no blanks and takes no sign for an
// unsigned type, so " 5", "+5" and "-5" fail at once; "12x" is caught by the end check, and
// 18446744073709551616 by the range error.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

// Whether an option takes a value, and where it goes.
std::string* valueSlot(SimulateOptions& options, std::string_view name) {
    if (name == kModifierAOption) {
        return &options.modifierA;
    }
    if (name == kModifierBOption) {
        return &options.modifierB;
    }
    if (name == kCountOption) {
        return &options.count;
    }
    // Also the answer for --seed, whose value is no string, so the caller has to tell it apart
    // from an unknown name.
    return nullptr;
}

// to_chars ignores the locale, so the decimal separator is a point, as JSON requires. The longest
// finite result, with sign, 17 digits, point and an exponent such as e-308, is 24 characters and
// fits the buffer. No terminating zero is written, hence the string made from two pointers.
std::string jsonNumber(double x) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::general, kJsonDigits);
    return {buffer, result.ptr};
}

// The output has no free text, so nothing needs escaping. The figures go out as figuresOf gives
// them, without the report's rounding.
void writeJson(std::ostream& out, const BattleTally& tally) {
    const SimulationFigures figures = figuresOf(tally);
    out << "{\"battles\":" << tally.N << ",\"sideA\":{\"winsPercent\":" << jsonNumber(figures.winsAPercent)
        << ",\"averageCasualties\":" << jsonNumber(figures.averageCasualtiesA)
        << "},\"sideB\":{\"winsPercent\":" << jsonNumber(figures.winsBPercent)
        << ",\"averageCasualties\":" << jsonNumber(figures.averageCasualtiesB)
        << "},\"tiesPercent\":" << jsonNumber(figures.tiesPercent) << "}\n";
}

// The report as a message box shows it, with the line ends of this system.
void writeReport(std::ostream& out, std::string_view report) {
    // Drops each carriage return and keeps the line feed, so "\r\n" becomes "\n".
    for (const char c : report) {
        if (c != '\r') {
            out << c;
        }
    }
}

int simulate(const SimulateOptions& options, const std::string& programFolder, std::ostream& out,
             std::ostream& err) {
    // The platform and the random source are declared before main, so they are destroyed after it.
    BatchPlatform platform(programFolder);
    // Tests whether a seed was given, not its value, so --seed 0 is a seed like any other.
    const auto random =
        options.seed ? std::make_unique<SeededRandom>(*options.seed) : std::make_unique<SeededRandom>();
    Main main(platform, *random);
    try {
        // The start-up has to come before the notices are read and before the options go into the
        // boxes. Its messages are printed before the battles add theirs, which keeps the report
        // out of the error stream.
        main.Form_Load();
        // Notices of the start-up, such as a missing catalogue, still reach the user.
        for (const MessageRequest& message : platform.messages()) {
            err << kProgramName << ": " << message.title << ": " << message.text << '\n';
        }
        MainForm& form = main.form();
        form.txtTotalMod[0].setText(options.modifierA);
        form.txtTotalMod[1].setText(options.modifierB);
        // Nobody is there to type, so the answer is laid ready before runSimulation asks for it.
        // It stays raw text: turning "1e3" into a number is left to the simulation.
        platform.setInputAnswer(options.count);
        const BattleTally tally = runSimulation(form);
        if (options.json) {
            writeJson(out, tally);
        } else {
            // The report is the newest message once the simulation has returned; those of the
            // start-up stand before it in the same list.
            writeReport(out, platform.messages().back().text);
        }
    } catch (const BatchPlatform::ProgramEnded&) {
        // The platform signals the end of the program by an exception, which becomes an exit
        // status here instead of leaving the function.
        return kExitProgramEnded;
    }
    return kExitSuccess;
}

}  // namespace

// Reads from left to right and stops at the first error or request for help. A repeated option
// replaces the earlier value: -n 5 -n 7 fights 7 battles.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return UsageError{std::string("missing command") + std::string(kSeeHelp)};
    }
    if (arguments[0] == kHelpOption || arguments[0] == kShortHelpOption) {
        return HelpRequest{};
    }
    if (arguments[0] != kSimulateCommand) {
        return usageError("unknown command", arguments[0]);
    }
    SimulateOptions options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        // --name=value as well as --name value.
        if (const auto equals = name.find('=');
            name.substr(0, 2) == "--" && equals != std::string_view::npos) {
            // The value is cut off first, because shortening name would lose it. The split is at
            // the first "=", so --mod-a=x=1 gives "x=1", and --mod-a= gives an empty value, which
            // still counts as given. -n=5 is not split and ends as an unknown option.
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == kHelpOption || name == kShortHelpOption) {
            return HelpRequest{};
        }
        // With a value, as in --json=1, this is skipped and the argument is refused below as
        // unknown.
        if (name == kJsonOption && !value) {
            options.json = true;
            continue;
        }
        std::string* const slot = valueSlot(options, name);
        if (slot == nullptr && name != kSeedOption) {
            return usageError("unknown option", arguments[i]);
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return usageError("missing value of option", name);
            }
            // Takes the next argument whatever it looks like, so that --mod-a -3 can pass a
            // negative modifier. For the same reason -n --help makes "--help" the count.
            value = arguments[++i];
        }
        // The seed has no slot: its parse result is stored and tested in one step, and an empty
        // optional means the text was no valid seed.
        if (slot != nullptr) {
            slot->assign(*value);
        } else if (!(options.seed = parseSeed(*value))) {
            return usageError("the seed must be a whole number from 0 to 18446744073709551615, not", *value);
        }
    }
    return options;
}

int runCommandLine(const std::vector<std::string>& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err) {
    const CommandLine commandLine = parseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&commandLine)) {
        err << kProgramName << ": " << error->message << '\n';
        return kExitUsage;
    }
    if (std::holds_alternative<HelpRequest>(commandLine)) {
        out << kUsage;
        return kExitSuccess;
    }
    // The two other alternatives have returned by now, so std::get cannot throw.
    return simulate(std::get<SimulateOptions>(commandLine), programFolder, out, err);
}

}  // namespace haldrim
