// The text of haldrim-cli --help.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandSpec.h"

namespace haldrim {

namespace {

// This and kFormPrefix are both seven characters wide, so the program's name stands in the same
// column on the first form and on all later ones.
constexpr std::string_view kUsagePrefix = "Usage: ";
constexpr std::string_view kFormPrefix = "       ";
constexpr std::string_view kProgram = "haldrim-cli ";
// The summaries' text starts in this column, after the command's name.
constexpr std::size_t kSummaryColumn = 10;

// These forms are fixed text, so their indent of seven spaces has to be kept equal to kFormPrefix
// by hand. The block follows directly on the last command's form and ends with a blank line, which
// sets it apart from the summaries.
constexpr std::string_view kLastForms =
    "       haldrim-cli --help\n"
    "       haldrim-cli --version\n"
    "\n"
    "Every command plays what a user would do in the window. With army files it\n"
    "starts the program, loads A.Army on the tab \"Army: Side A\" and B.Army on the tab\n"
    "\"Army: Side B\" with \"Load\", and goes back to the tab of Side A.\n"
    "In place of A.Army B.Army each takes one battle file, BATTLE.hbattle (see pack):\n"
    "its armies are put on their tabs as Load puts an army, with the catalogue rows\n"
    "they tick by name (those the catalogue lacks named on standard error), and the\n"
    "output is what the two army files it holds give. Its catalogue is the rows it\n"
    "stores unless --catalogue is given, and its seed the one it stores, if any,\n"
    "unless --seed is given. Those rows keep no ranges, so advise tries other values of\n"
    "them only with --catalogue.\n"
    "\n";

// Starts with a line break because the last summary ends with only its own, and the two together
// make a blank line. Option names, defaults and limits are written out here and not taken from the
// command table, so a change to one of them must be made in this text too.
constexpr std::string_view kOptionsAndStatus =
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
    "  --break-at-a PERCENT, --break-at-b PERCENT  campaign: the break point of\n"
    "                    Side A or Side B alone, in place of --break-at\n"
    "  --withdraw-a RULE, --withdraw-b RULE  campaign: when Side A or Side B\n"
    "                    withdraws though it still stands: never (the default),\n"
    "                    lost (after its first lost battle; a tie is not lost),\n"
    "                    routed (when it loses by 17 or more) or after:K (after K\n"
    "                    battles, 1 to 1000)\n"
    "  --jobs N          campaign: the threads that fight the campaigns, 1 to 1024\n"
    "                    (default: one for each hardware thread); the figures are\n"
    "                    the same for any number\n"
    "  --seed S          a whole number from 0 to 18446744073709551615; the same seed\n"
    "                    gives the same output (default: a seed from the clock)\n"
    "  --catalogue PATH  the catalogue of miscellaneous modifiers read at start-up\n"
    "                    (default: modif.txt beside the program, else in its installed\n"
    "                    data folder)\n"
    "  --side a|b        advise: only Side A's or only Side B's changes (default:\n"
    "                    both sides')\n"
    "  --json            one JSON line instead of the text; for fight the record's\n"
    "                    fields, among them \"winSide\" (0 Side A won, 1 Side B,\n"
    "                    2 tie), \"loserCasualties\" and \"victorCasualties\"\n"
    "  --apply           fight: then \"Apply Casualties\" for Side A and Side B, and\n"
    "                    save both reduced armies back to their files as \"Save\"\n"
    "                    does; when Side A's file cannot be written Side B's is left\n"
    "                    as it was; on a battle file, both armies, the combat tab and\n"
    "                    the battle after the log's entries go back into it at once\n"
    "  -o, --output BATTLE.hbattle  pack: the battle file written\n"
    "  --quiet, -q       no progress line; without it, a simulation that lasts more\n"
    "                    than a second shows one on standard error when that is a\n"
    "                    terminal\n"
    "  --more-than-a PERCENT  odds: instead of the report, the chance that Side A\n"
    "                    loses more than PERCENT % of its soldiers, a number from 0 to\n"
    "                    1000 with at most two decimals, such as 33 or 12.5\n"
    "  --more-than-b PERCENT  odds: the same for Side B; with both, Side A's first\n"
    "  --swap            any command with army files: as if the two files were given\n"
    "                    the other way round, so Side A is the army of the second;\n"
    "                    the options of a side are those of the side after the swap,\n"
    "                    and fight --apply saves each army back to its own file (or\n"
    "                    to its own side of the battle file)\n"
    "  --help            this text\n"
    "  --version         the program's version\n"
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

// Splits text at its line breaks without copying. The views point into the caller's text, which
// must outlive them; here that is the usage or summary of a command. An empty text gives one empty
// line, and a text that ends with a line break gives an empty line at its end.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // The test is <= so that the piece after the last line break is taken too. For "ab\nc", of
    // size 4, start goes 0, 3, 5: the pieces are "ab" and "c", and 5 ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        // When no line break is left find returns npos, which min cuts down to the end of the
        // text. Without that, end + 1 would wrap to 0 and the loop would start over.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A line that starts with a space goes on under the first argument of the form above.
void addUsage(std::string& text, const CommandSpec& command) {
    // The space after the name is not counted, because the continued line brings its own leading
    // space. For "simulate" this is 7 + 12 + 8 = 27 spaces, so the "[" of " [--quiet]" lands in
    // column 28, counted from 0, right under the "A" of "A.Army".
    const std::string goesOn(kFormPrefix.size() + kProgram.size() + command.name.size(), ' ');
    for (const std::string_view line : linesOf(command.usage)) {
        if (line.starts_with(' ')) {
            text += goesOn;
            text += line;
        } else {
            // The text is empty only before the first line of the first command, so "Usage: " is
            // written once. That command's usage must therefore not begin with a space, or the
            // prefix would be lost.
            text += text.empty() ? kUsagePrefix : kFormPrefix;
            text += kProgram;
            text += command.name;
            text += ' ';
            text += line;
        }
        text += '\n';
    }
}

// Writes the command's name before the first line of its summary only; the other lines are
// indented so that all of them start in the same column.
void addSummary(std::string& text, const CommandSpec& command) {
    bool first = true;
    for (const std::string_view line : linesOf(command.summary)) {
        text += first ? std::string(command.name) : std::string();
        // Fills up to column 10: "rate" is followed by 6 spaces, "simulate" by 2, and a line
        // without the name gets all 10. A name longer than 10 characters would make the unsigned
        // subtraction wrap, and one of exactly 10 would touch the summary.
        text.append(kSummaryColumn - (first ? command.name.size() : 0), ' ');
        text += line;
        text += '\n';
        first = false;
    }
}

// Goes through the command table twice, so that all forms stand together above all summaries, both
// in the table's order. addUsage must run first, on the empty string, since that is how it finds
// the place for "Usage: ".
std::string builtUsage() {
    std::string text;
    for (const CommandSpec* const command : commandTable()) {
        addUsage(text, *command);
    }
    text += kLastForms;
    for (const CommandSpec* const command : commandTable()) {
        addSummary(text, *command);
    }
    text += kOptionsAndStatus;
    return text;
}

}  // namespace

// The text is built at the first call and kept until the program exits, so the returned view does
// not dangle when the function returns. Later calls reuse it, and the language makes sure that a
// local static is built once even if threads call at the same time.
std::string_view usageText() {
    static const std::string text = builtUsage();
    return text;
}

}  // namespace haldrim
