/*
 * Builds the fish completion script as one string, mostly complete lines made from the vocabulary.
 * Commands and bare forms are offered until a command has been typed, options only after a command
 * that reads them, and army and battle files after each command. The kind of an option's value and
 * the file endings come from the same helpers the zsh script uses.
 */
#include <string_view>

#include "ShellCompletion.h"

namespace haldrim {

namespace {

// The -f turns off fish's own file completion for the program, so a later line that wants files
// has to ask for them.
constexpr std::string_view kStart =
    "# fish completion for haldrim-cli, made from its command table when it is built\n"
    "complete -c haldrim-cli -f\n";

// The files and folders that start with the word being typed, of files only
// those with one of the endings.
constexpr std::string_view kArgumentFiles =
    "function __haldrim_cli_argument_files\n"
    "    for file in (commandline -ct)*\n"
    "        if test -d $file\n"
    "            echo $file/\n"
    "        else if string match -qr -- $argv[1] $file\n"
    "            echo $file\n"
    "        end\n"
    "    end\n"
    "end\n";

constexpr std::string_view kComplete = "complete -c haldrim-cli -n ";
constexpr std::string_view kBeforeCommand = "__fish_use_subcommand";
constexpr std::string_view kAfterCommand = "__fish_seen_subcommand_from";

// Inside fish's single quotes only the quote and the backslash need escaping: it's becomes
// 'it\'s'.
std::string quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "'";
}

// -l for --name, -s for a single letter, -o for a longer name after one dash.
std::string nameFlag(const std::string& name) {
    if (name.starts_with("--")) {
        return "-l " + name.substr(2);
    }
    // -n has size 2 and gives -s n. The dash is dropped because these flags take the bare name.
    return (name.size() == 2 ? "-s " : "-o ") + name.substr(1);
}

// -x stands for -r with -f, a required value without files; -F brings files back for a path in
// spite of the -f in kStart.
std::string valueFlags(const OptionForm& form) {
    switch (valueKindOf(form)) {
        case ValueKind::Path:
            return " -r -F";
        case ValueKind::Choice:
            return " -x -a " + quoted(joinedWords(choicesOf(form), " "));
        case ValueKind::Text:
            return " -x";
        case ValueKind::None:
            break;
    }
    return {};
}

// Each name has a space before it, so the result can follow kAfterCommand directly. It is empty
// when no command reads the option.
std::string commandsTaking(const CliVocabulary& vocabulary, const std::string& name) {
    std::string commands;
    for (const DocumentedCommand& command : vocabulary.commands) {
        for (const std::string& option : command.options) {
            if (option == name) {
                commands += ' ' + command.name;
                break;
            }
        }
    }
    return commands;
}

}  // namespace

std::string fishCompletion(const CliVocabulary& vocabulary) {
    std::string script(kStart);
    for (const DocumentedCommand& command : vocabulary.commands) {
        script += std::string(kComplete) + std::string(kBeforeCommand) + " -a " + command.name + " -d " +
                  quoted(briefText(command.summary)) + '\n';
    }
    for (const std::string& form : vocabulary.bareForms) {
        const OptionEntry* const entry = vocabulary.entryOf(form);
        script += std::string(kComplete) + std::string(kBeforeCommand) + ' ' + nameFlag(form) + " -d " +
                  quoted(briefText(entry == nullptr ? std::string() : entry->text)) + '\n';
    }
    for (const OptionEntry& entry : vocabulary.options) {
        for (const OptionForm& form : entry.forms) {
            const std::string commands = commandsTaking(vocabulary, form.name);
            if (commands.empty()) {
                continue;
            }
            script += std::string(kComplete) + quoted(std::string(kAfterCommand) + commands) + ' ' +
                      nameFlag(form.name) + valueFlags(form) + " -d " + quoted(briefText(entry.text)) + '\n';
        }
    }
    std::vector<std::string> commands;
    for (const DocumentedCommand& command : vocabulary.commands) {
        commands.push_back(command.name);
    }
    script += kArgumentFiles;
    // Two rounds of quoting are undone, one when the script is read and one when fish evaluates
    // the -a text. This builds '\\.(Army|army|hbattle)$', quoted() escapes it once more, and the
    // function receives the regex \.(Army|army|hbattle)$.
    const std::string endings = "'\\\\.(" + joinedWords(argumentFileSuffixes(), "|") + ")$'";
    script += std::string(kComplete) + quoted(std::string(kAfterCommand) + ' ' + joinedWords(commands, " ")) +
              " -a " + quoted("(__haldrim_cli_argument_files " + endings + ")") + '\n';
    return script;
}

}  // namespace haldrim
