#pragma once

#include <string>
#include <vector>

namespace haldrim {

// One name of an option as --help writes it, with the name of its value.
struct OptionForm {
    std::string name;
    // Empty for an option that takes no value.
    std::string valueName;
};

// One entry of the options in --help: the forms it names and what it says.
struct OptionEntry {
    std::vector<OptionForm> forms;
    std::string text;
};

struct DocumentedCommand {
    std::string name;
    // After "haldrim-cli NAME ", one a form.
    std::vector<std::string> forms;
    std::string summary;
    // Every name the command reads, in the order of the usage.
    std::vector<std::string> options;
};

struct ExitStatus {
    std::string code;
    std::string meaning;
};

// What haldrim-cli's manual page and completions say of it, read from its
// command table and the text of --help, so they follow every command and
// option that is added there.
struct CliVocabulary {
    std::vector<DocumentedCommand> commands;
    std::vector<OptionEntry> options;
    // The forms that need no command, such as --help.
    std::vector<std::string> bareForms;
    // The other paragraphs of --help, each joined into one line.
    std::vector<std::string> paragraphs;
    std::vector<ExitStatus> exitStatuses;

    // The entry of --help that names the option, or nullptr.
    const OptionEntry* entryOf(const std::string& name) const;
    const OptionForm* formOf(const std::string& name) const;
};

CliVocabulary readCliVocabulary();

// The start of an entry's text, short enough for a shell's completion menu.
std::string briefText(const std::string& text);

}  // namespace haldrim
