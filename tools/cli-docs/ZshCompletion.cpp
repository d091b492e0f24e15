/*
 * Builds the zsh completion script as one string: fixed pieces of a shell function with generated
 * parts between them. The first word after the program completes to a command or a bare form;
 * later words go to a case branch for that command, where _arguments gets one spec for each option
 * and one for the files.
 */
#include <string_view>

#include "ShellCompletion.h"

namespace haldrim {

namespace {

// compinit looks for the #compdef tag on the first line, so nothing may come before it.
constexpr std::string_view kStart =
    "#compdef haldrim-cli\n"
    "# zsh completion for haldrim-cli, made from its command table when it is built\n"
    "\n"
    "_haldrim_cli() {\n"
    "    local -a commands\n"
    "    commands=(\n";

constexpr std::string_view kCommandChoice =
    "    )\n"
    "    if ((CURRENT == 2)); then\n"
    "        _describe -t commands 'haldrim-cli command' commands\n";

// Dropping the program's name makes the command the first word, as _arguments expects. For
// haldrim-cli fight --a, words becomes fight --a and CURRENT goes from 3 to 2.
constexpr std::string_view kCommandOptions =
    "        return\n"
    "    fi\n"
    "\n"
    "    local command=$words[2]\n"
    "    shift words\n"
    "    ((CURRENT--))\n"
    "    case $command in\n";

constexpr std::string_view kEnd =
    "    esac\n"
    "}\n"
    "\n"
    "_haldrim_cli \"$@\"\n";

// Inside single quotes.
std::string quoted(std::string_view text) {
    // Adds no outer quotes; the callers write them. A quote inside closes the string, adds an
    // escaped quote and opens it again, so it's becomes it'\''s.
    std::string quoted;
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted;
}

// Inside an option's [description].
std::string described(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    // The brackets are escaped first and the shell's quotes last, because the shell undoes its
    // quoting before _arguments reads the spec.
    return quoted(escaped);
}

std::string valueAction(const OptionForm& form) {
    switch (valueKindOf(form)) {
        case ValueKind::Path:
            return ":" + form.valueName + ":_files";
        case ValueKind::Choice:
            return ":" + form.valueName + ":(" + joinedWords(choicesOf(form), " ") + ")";
        case ValueKind::Text:
            // The single space as action makes zsh show the value's name without offering matches.
            return ":" + form.valueName + ": ";
        case ValueKind::None:
            break;
    }
    return {};
}

std::string optionSpec(const CliVocabulary& vocabulary, const std::string& name) {
    const OptionForm* const form = vocabulary.formOf(name);
    const OptionEntry* const entry = vocabulary.entryOf(name);
    std::string spec = name;
    if (form != nullptr && !form->valueName.empty()) {
        // After = the value may follow an equals sign or be the next word; after + it may be
        // joined to the name or be the next word. --seed with a value N gives '--seed=[text]:N: '.
        spec += name.starts_with("--") ? "=" : "+";
    }
    spec += "[" + described(briefText(entry == nullptr ? std::string() : entry->text)) + "]";
    // A name without a form in --help is still offered, with no value to complete.
    if (form != nullptr) {
        spec += quoted(valueAction(*form));
    }
    return "'" + spec + "'";
}

std::string filePattern() {
    return "*.(" + joinedWords(argumentFileSuffixes(), "|") + ")";
}

}  // namespace

std::string zshCompletion(const CliVocabulary& vocabulary) {
    std::string script(kStart);
    for (const DocumentedCommand& command : vocabulary.commands) {
        script += "        '" + command.name + ":" + quoted(briefText(command.summary)) + "'\n";
    }
    script += kCommandChoice;
    for (const std::string& form : vocabulary.bareForms) {
        script += "        compadd -- " + form + "\n";
    }
    script += kCommandOptions;
    for (const DocumentedCommand& command : vocabulary.commands) {
        script += "        " + command.name + ")\n            _arguments -S";
        for (const std::string& option : command.options) {
            script += " \\\n                " + optionSpec(vocabulary, option);
        }
        // The leading * covers all remaining arguments. Each spec before this one left its line
        // open with a backslash, and this line ends the _arguments call and the branch.
        script += " \\\n                '*:army file:_files -g \"" + filePattern() + "\"'\n            ;;\n";
    }
    script += kEnd;
    return script;
}

}  // namespace haldrim
