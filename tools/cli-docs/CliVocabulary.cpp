/*
 * Gathers what the command line tool understands into one CliVocabulary for the document writers.
 * Commands, their usage forms and their options come from the command table, while option
 * descriptions, exit statuses and general paragraphs are cut out of the --help text by its layout.
 * Names the help text leaves out are then added from the table of option names. The parsing relies
 * on that layout: blank lines between paragraphs, options indented by two spaces, and a fixed
 * start for the usage and exit status paragraphs.
 */
#include "CliVocabulary.h"

#include <cctype>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/CommandSpec.h"
#include "cli/OptionNames.h"

namespace haldrim {

namespace {

constexpr std::string_view kUsageStart = "Usage: ";
constexpr std::string_view kExitStart = "Exit status: ";
constexpr std::string_view kOptionStart = "  -";
constexpr std::string_view kFormSeparator = ", ";
constexpr std::string_view kTextSeparator = "  ";
constexpr std::size_t kBriefLength = 60;
constexpr std::string_view kBriefEnd = "...";
// What an option that --help does not describe is said to take.
constexpr char kUnnamedValue[] = "VALUE";

// Gives at least one part, so an empty text yields one empty part, and neighbouring separators
// yield empty parts between them. The parts are views into text, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + separator.size();
    }
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of nothing but spaces leaves here, before the arithmetic below would work with "not
    // found".
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void appendJoined(std::string& text, std::string_view line) {
    const std::string_view words = trimmed(line);
    // The space goes only between words that are there, so blank lines and an empty start add
    // none.
    if (!text.empty() && !words.empty()) {
        text += ' ';
    }
    text += words;
}

std::string joined(std::string_view lines) {
    std::string text;
    for (const std::string_view line : split(lines, "\n")) {
        appendJoined(text, line);
    }
    return text;
}

// "--break-at-a PERCENT, --break-at-b PERCENT", "--quiet, -q" or
// "-o, --output FILE", where the short name takes the value the last names.
std::vector<OptionForm> formsOf(std::string_view head) {
    std::vector<OptionForm> forms;
    for (const std::string_view form : split(head, kFormSeparator)) {
        const std::size_t space = form.find(' ');
        forms.push_back({std::string(form.substr(0, space)), space == std::string_view::npos
                                                                 ? std::string()
                                                                 : std::string(form.substr(space + 1))});
    }
    // "-o, --output FILE" first gives -o without a value and --output with FILE, and then -o takes
    // over FILE. For "--quiet, -q" the last form has no value either, so both stay empty. back()
    // is there because split gives at least one part.
    for (OptionForm& form : forms) {
        if (form.valueName.empty()) {
            form.valueName = forms.back().valueName;
        }
    }
    return forms;
}

// An entry starts on a line of its own, its text after two spaces; the
// lines under it go on with the text.
std::vector<OptionEntry> optionEntries(std::string_view paragraph) {
    std::vector<OptionEntry> entries;
    for (const std::string_view line : split(paragraph, "\n")) {
        if (!line.starts_with(kOptionStart)) {
            if (!entries.empty()) {
                appendJoined(entries.back().text, line);
            }
            continue;
        }
        // Cutting off the indent lets the search for two spaces find the gap before the
        // description. If there is none, the whole line is the head and the text comes from the
        // lines below.
        const std::string_view entry = line.substr(2);
        const std::size_t textStart = entry.find(kTextSeparator);
        entries.push_back({formsOf(entry.substr(0, textStart)), {}});
        if (textStart != std::string_view::npos) {
            appendJoined(entries.back().text, entry.substr(textStart));
        }
    }
    return entries;
}

// True for digits followed by a space, as in "2 a bad command line"; a number on its own does not
// count.
bool startsWithCode(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string_view::npos) {
        return false;
    }
    for (const char digit : text.substr(0, space)) {
        if (std::isdigit(static_cast<unsigned char>(digit)) == 0) {
            return false;
        }
    }
    return true;
}

// "0 done, 1 an army file could not be read, 2 a bad command line."
std::vector<ExitStatus> exitStatuses(std::string_view text) {
    if (text.ends_with('.')) {
        text.remove_suffix(1);
    }
    std::vector<ExitStatus> statuses;
    for (const std::string_view part : split(text, kFormSeparator)) {
        // A comma can also stand inside a meaning. "0 done, 1 a bad, broken file" splits into
        // three parts, and as the third has no code it is put back on the second with its comma:
        // "a bad, broken file". The first part opens a status in either case, so back() has
        // something to refer to.
        if (startsWithCode(part) || statuses.empty()) {
            const std::size_t space = part.find(' ');
            statuses.push_back({std::string(part.substr(0, space)), std::string(part.substr(space + 1))});
        } else {
            statuses.back().meaning += kFormSeparator;
            statuses.back().meaning += part;
        }
    }
    return statuses;
}

std::vector<std::string> formsOf(const CommandSpec& command) {
    std::vector<std::string> forms;
    for (const std::string_view line : split(command.usage, "\n")) {
        // An indented line carries on the usage form above it; one at the left edge starts a new
        // form.
        if (line.starts_with(' ') && !forms.empty()) {
            appendJoined(forms.back(), line);
        } else {
            forms.emplace_back(trimmed(line));
        }
    }
    return forms;
}

std::vector<std::string> optionsOf(const CommandSpec& command) {
    const OptionSet accepted = acceptedOptions(command) | optionSet({Option::Help, Option::Version});
    std::vector<std::string> names;
    // Walks the table of names rather than the set, so an option accepted under several names is
    // listed with each of them, in the table's order.
    for (const OptionName& option : optionNames()) {
        if (contains(accepted, option.option)) {
            names.emplace_back(option.name);
        }
    }
    return names;
}

bool isSummaries(std::string_view paragraph) {
    const std::span<const CommandSpec* const> table = commandTable();
    // The space after the name keeps a longer word with the same beginning from matching.
    return !table.empty() && paragraph.starts_with(std::string(table.front()->name) + ' ');
}

std::vector<std::string> bareForms() {
    std::vector<std::string> forms;
    for (const Option bare : {Option::Help, Option::Version}) {
        for (const OptionName& option : optionNames()) {
            if (option.option == bare) {
                forms.emplace_back(option.name);
                // Takes only the first name of each option, so the short forms are not offered
                // here.
                break;
            }
        }
    }
    return forms;
}

std::string_view firstNameOf(Option option) {
    for (const OptionName& name : optionNames()) {
        if (name.option == option) {
            return name.name;
        }
    }
    return {};
}

// One template for constant and changeable entries: the return type follows from the container, so
// the pointer is constant only where the entries are. It points into the container and does not
// survive its growth.
template <typename Entries>
auto entryIn(Entries& entries, std::string_view name) -> decltype(&entries.front()) {
    for (auto& entry : entries) {
        for (const OptionForm& form : entry.forms) {
            if (form.name == name) {
                return &entry;
            }
        }
    }
    return nullptr;
}

const OptionForm* formIn(const OptionEntry& entry, std::string_view name) {
    for (const OptionForm& form : entry.forms) {
        if (form.name == name) {
            return &form;
        }
    }
    return nullptr;
}

// A name that --help leaves out, such as -h, joins the entry of its option's
// first name; an option --help does not name at all gets an entry without text.
void addUnnamedForms(std::vector<OptionEntry>& entries) {
    for (const OptionName& option : optionNames()) {
        if (entryIn(entries, option.name) != nullptr) {
            continue;
        }
        const std::string_view first = firstNameOf(option.option);
        if (OptionEntry* const entry = entryIn(entries, first)) {
            // formIn cannot give null here, because the entry was found by this very name. An
            // option's first name comes up before its others, so even when the help text has none
            // of them, the first opens an entry that the rest then join.
            entry->forms.push_back({std::string(option.name), formIn(*entry, first)->valueName});
        } else {
            entries.push_back({{{std::string(option.name), option.takesValue ? kUnnamedValue : ""}}, {}});
        }
    }
}

}  // namespace

// The pointer leads into options and holds only as long as that list is left unchanged; an unknown
// name gives null.
const OptionEntry* CliVocabulary::entryOf(const std::string& name) const {
    return entryIn(options, name);
}

const OptionForm* CliVocabulary::formOf(const std::string& name) const {
    const OptionEntry* const entry = entryOf(name);
    return entry == nullptr ? nullptr : formIn(*entry, name);
}

CliVocabulary readCliVocabulary() {
    CliVocabulary vocabulary;
    for (const CommandSpec* const command : commandTable()) {
        vocabulary.commands.push_back(
            {std::string(command->name), formsOf(*command), joined(command->summary), optionsOf(*command)});
    }
    vocabulary.bareForms = bareForms();
    for (const std::string_view paragraph : split(usageText(), "\n\n")) {
        // Usage lines and summaries are skipped because the command table has already supplied
        // them.
        if (paragraph.empty() || paragraph.starts_with(kUsageStart) || isSummaries(paragraph)) {
            continue;
        }
        if (paragraph.starts_with(kOptionStart)) {
            // This assigns and does not append, so the help text has to keep its options in a
            // single paragraph.
            vocabulary.options = optionEntries(paragraph);
        } else if (paragraph.starts_with(kExitStart)) {
            vocabulary.exitStatuses = exitStatuses(joined(paragraph.substr(kExitStart.size())));
        } else {
            vocabulary.paragraphs.push_back(joined(paragraph));
        }
    }
    // Runs after the loop, since it can tell which names are lacking only when the described
    // options are in.
    addUnnamedForms(vocabulary.options);
    return vocabulary;
}

std::string briefText(const std::string& text) {
    std::string_view brief = text;
    for (const std::string_view end : {"; ", " ("}) {
        // A missing mark gives "not found", for which substr keeps the whole text. The text is
        // thus cut at whichever mark comes first.
        brief = brief.substr(0, brief.find(end));
    }
    if (brief.size() <= kBriefLength) {
        return std::string(brief);
    }
    // Searches back from index 60 - 3 = 57, so at most 57 characters stay before the three dots
    // and a text cut at a space fits into 60.
    const std::size_t lastSpace = brief.rfind(' ', kBriefLength - kBriefEnd.size());
    return std::string(brief.substr(0, lastSpace)) + std::string(kBriefEnd);
}

}  // namespace haldrim
