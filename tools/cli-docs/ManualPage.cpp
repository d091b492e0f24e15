/*
 * Builds the manual page as one string of roff source, section by section in the order it is read.
 * Synopsis, description, commands, options and exit statuses come from the vocabulary, while the
 * name, environment, files, examples and see-also sections are fixed text. Vocabulary text goes
 * through roffText before it is appended; the fixed sections are already roff and are appended as
 * they are.
 */
#include "ManualPage.h"

#include <vector>

namespace haldrim {

namespace {

// Already escaped, so it must not pass through roffText, which would turn each backslash into \e.
// The \- between spaces separates the name from the description for tools such as whatis.
constexpr std::string_view kName =
    "haldrim\\-cli \\- rate two armies and resolve or simulate their d20 battles from the command line";

constexpr std::string_view kProgram = "haldrim-cli";

// Ragged right and no hyphens, so option names are never split.
constexpr std::string_view kLayout = ".ad l\n.nh\n";

constexpr std::string_view kTakes = "Takes\n";

// .IR alternates italic and roman without a space between them, so NAME .Army prints as one word
// with only NAME in italics.
constexpr std::string_view kFiles =
    ".SH FILES\n"
    ".TP\n"
    ".I modif.txt\n"
    "The catalogue of miscellaneous modifiers, read at start\\-up from the folder of the program.\n"
    ".TP\n"
    ".I /usr/share/haldrim/modif.txt\n"
    "The installed catalogue, read when there is none beside the program.\n"
    ".TP\n"
    ".IR NAME .Army\n"
    "An army file, as the window saves and loads it.\n"
    ".TP\n"
    ".IR NAME .hbattle\n"
    "A battle file: both armies, the catalogue rows they tick, the combat tab, the battle log and a seed, "
    "as\n"
    ".B pack\n"
    "and the window write it.\n";

constexpr std::string_view kEnvironment =
    ".SH ENVIRONMENT\n"
    ".TP\n"
    ".B XDG_STATE_HOME\n"
    "While an army file is saved in place, its old content is kept in\n"
    ".I $XDG_STATE_HOME/haldrim\n"
    "until the new content is whole, so a save that was cut off is undone at the next start.\n"
    ".TP\n"
    ".B HOME\n"
    "Without\n"
    ".BR XDG_STATE_HOME ,\n"
    "the old content is kept in\n"
    ".IR ~/.local/state/haldrim .\n";

constexpr std::string_view kExamples =
    ".SH EXAMPLES\n"
    "Rate two saved armies:\n"
    ".PP\n"
    ".RS\n"
    ".EX\n"
    "haldrim\\-cli rate orcs.Army elves.Army\n"
    ".EE\n"
    ".RE\n"
    ".PP\n"
    "Fight a thousand battles between totals of +3 and +1, the same each time:\n"
    ".PP\n"
    ".RS\n"
    ".EX\n"
    "haldrim\\-cli simulate \\-\\-mod\\-a 3 \\-\\-mod\\-b 1 \\-n 1000 \\-\\-seed 7\n"
    ".EE\n"
    ".RE\n"
    ".PP\n"
    "Fight one battle and save both armies with their losses:\n"
    ".PP\n"
    ".RS\n"
    ".EX\n"
    "haldrim\\-cli fight \\-\\-apply orcs.Army elves.Army\n"
    ".EE\n"
    ".RE\n";

constexpr std::string_view kSeeAlso =
    ".SH SEE ALSO\n"
    ".BR haldrim (1)\n";

// Bold names and italic values, alternating as .BI takes them.
std::string optionHead(const OptionEntry& entry) {
    // Even indexes are bold and odd ones italic, and the list starts with one empty bold part. For
    // -n N, --count N the parts become "-n ", "N", ", --count " and "N".
    std::vector<std::string> parts{""};
    for (const OptionForm& form : entry.forms) {
        // An even size means the last part is an italic value, so a new bold part is opened for
        // the comma and the next name.
        if (parts.size() % 2 == 0) {
            parts.emplace_back();
        }
        if (&form != &entry.forms.front()) {
            parts.back() += ", ";
        }
        parts.back() += form.name;
        if (!form.valueName.empty()) {
            parts.back() += ' ';
            parts.push_back(form.valueName);
        }
    }
    // A single part means that no form had a value, and plain .B is enough. The quotes below keep
    // the spaces inside the parts, since .BI joins its arguments without any.
    std::string head = parts.size() == 1 ? ".B" : ".BI";
    for (const std::string& part : parts) {
        head += " \"" + roffText(part) + '"';
    }
    return head + '\n';
}

// Compares entries rather than spellings, so a short name counts as bare when --help lists it in
// the same entry as a bare form.
bool isBare(const CliVocabulary& vocabulary, const std::string& option) {
    for (const std::string& form : vocabulary.bareForms) {
        if (vocabulary.entryOf(form) == vocabulary.entryOf(option)) {
            return true;
        }
    }
    return false;
}

// Its own options; every command answers the bare forms.
void addCommand(std::string& page, const CliVocabulary& vocabulary, const DocumentedCommand& command) {
    page += ".TP\n.B " + roffText(command.name) + '\n' + roffText(command.summary) + '\n';
    std::vector<std::string> own;
    for (const std::string& option : command.options) {
        if (!isBare(vocabulary, option)) {
            own.push_back(option);
        }
    }
    // A command with only bare forms gets its summary and no "Takes" line.
    if (own.empty()) {
        return;
    }
    page += ".br\n" + std::string(kTakes);
    for (const std::string& option : own) {
        // .BR sets the name bold and the mark after it roman, with no space between. Comparing
        // addresses finds the last element, which gets the full stop.
        page += ".BR " + roffText(option) + (&option == &own.back() ? " ." : " ,") + '\n';
    }
}

}  // namespace

// Works on one character at a time and looks back at the output to tell where a line starts. The
// text is taken to begin a line, so ".Army files" becomes "\&.Army files" and "-n" becomes "\-n".
std::string roffText(std::string_view text) {
    std::string roff;
    for (const char c : text) {
        if (c == '-') {
            roff += "\\-";
        } else if (c == '\\') {
            // \e prints a backslash; a bare one would start an escape.
            roff += "\\e";
        } else {
            if (c == '\n') {
                roff += c;
                continue;
            }
            // A dot or an apostrophe at the start of a line marks a roff request. The zero-width
            // \& before it makes the line ordinary text.
            if ((c == '.' || c == '\'') && (roff.empty() || roff.back() == '\n')) {
                roff += "\\&";
            }
            roff += c;
        }
    }
    return roff;
}

std::string manualPage(const CliVocabulary& vocabulary, std::string_view version, std::string_view date) {
    // .TH has to come before the other macros of a man page, so the layout requests follow it.
    std::string page = ".TH HALDRIM\\-CLI 1 \"" + std::string(date) + "\" \"Haldrim " + std::string(version) +
                       "\" \"User Commands\"\n" + std::string(kLayout);
    page += ".SH NAME\n" + std::string(kName) + '\n';
    page += ".SH SYNOPSIS\n";
    for (const DocumentedCommand& command : vocabulary.commands) {
        for (const std::string& form : command.forms) {
            // The form stands on its own line to stay out of the bold; filling joins it to the
            // command, and .br ends the synopsis line.
            page += ".B " + roffText(std::string(kProgram) + ' ' + command.name) + '\n' + roffText(form) +
                    "\n.br\n";
        }
    }
    for (const std::string& form : vocabulary.bareForms) {
        page += ".B " + roffText(std::string(kProgram) + ' ' + form) + "\n.br\n";
    }
    page += ".SH DESCRIPTION\n";
    for (const std::string& paragraph : vocabulary.paragraphs) {
        // .SH already starts a paragraph, so only the later ones need .PP.
        page += (&paragraph == &vocabulary.paragraphs.front() ? "" : ".PP\n") + roffText(paragraph) + '\n';
    }
    page += ".SH COMMANDS\n";
    for (const DocumentedCommand& command : vocabulary.commands) {
        addCommand(page, vocabulary, command);
    }
    page += ".SH OPTIONS\n";
    for (const OptionEntry& entry : vocabulary.options) {
        // .TP takes the next line as the tag and indents what follows. optionHead ends its own
        // line, so the text starts on a new one.
        page += ".TP\n" + optionHead(entry) + roffText(entry.text) + '\n';
    }
    page += ".SH EXIT STATUS\n";
    for (const ExitStatus& status : vocabulary.exitStatuses) {
        page += ".TP\n.B " + roffText(status.code) + '\n' + roffText(status.meaning) + '\n';
    }
    page += kEnvironment;
    page += kFiles;
    page += kExamples;
    page += kSeeAlso;
    return page;
}

}  // namespace haldrim
