/*
 * Builds the bash completion script for haldrim-cli from its vocabulary. Fixed pieces of shell
 * text alternate with lines made from the commands and options, and bashCompletion joins them in
 * the order the shell runs them. The script first completes the command name, then a value if the
 * word before is an option that takes one, and last the command's options or a file name.
 */
#include <string_view>

#include "ShellCompletion.h"

namespace haldrim {

namespace {

// Ends inside an open if, which bashCompletion fills and closes. With -s, _init_completion splits
// "--option=value" and sets split to tell the later code.
constexpr std::string_view kStart =
    "# bash completion for haldrim-cli, made from its command table when it is built\n"
    "_haldrim_cli() {\n"
    "    local cur prev words cword split\n"
    "    _init_completion -s || return\n"
    "\n"
    "    if ((cword == 1)); then\n";

// After an option's value was completed, or a value it takes was typed.
constexpr std::string_view kAfterValues =
    "    esac\n"
    "    $split && return\n"
    "\n"
    "    local i\n"
    "    for ((i = 2; i < cword; i++)); do\n"
    "        if [[ ${words[i]} == -- ]]; then\n"
    "            _filedir \"$files\"\n"
    "            return\n"
    "        fi\n"
    "    done\n"
    "\n"
    "    local options\n"
    "    case ${words[1]} in\n";

// A first word that is no known command gets no suggestions. Otherwise a word beginning with a
// dash is completed from the options and another word from files.
constexpr std::string_view kEnd =
    "        *) return ;;\n"
    "    esac\n"
    "    if [[ $cur == -* ]]; then\n"
    "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
    "        return\n"
    "    fi\n"
    "    _filedir \"$files\"\n"
    "}\n"
    "complete -F _haldrim_cli haldrim-cli\n";

// Every option that takes a value, by what is offered for it.
std::string valueCases(const CliVocabulary& vocabulary) {
    std::string cases;
    std::vector<std::string> typed;
    for (const OptionEntry& entry : vocabulary.options) {
        for (const OptionForm& form : entry.forms) {
            switch (valueKindOf(form)) {
                case ValueKind::Path:
                    cases += "        " + form.name +
                             ")\n            _filedir\n            return\n            ;;\n";
                    break;
                case ValueKind::Choice:
                    cases += "        " + form.name + ")\n            COMPREPLY=($(compgen -W '" +
                             joinedWords(choicesOf(form), " ") +
                             "' -- \"$cur\"))\n            return\n            ;;\n";
                    break;
                // These names are gathered for one shared arm that returns without an offer.
                // Without it the script would go on and suggest files where, say, a number
                // belongs.
                case ValueKind::Text:
                    typed.push_back(form.name);
                    break;
                case ValueKind::None:
                    break;
            }
        }
    }
    // With no names the arm would be a lone closing bracket, which the shell rejects.
    if (!typed.empty()) {
        cases += "        " + joinedWords(typed, " | ") + ")\n            return\n            ;;\n";
    }
    return cases;
}

}  // namespace

std::string bashCompletion(const CliVocabulary& vocabulary) {
    std::vector<std::string> first;
    for (const DocumentedCommand& command : vocabulary.commands) {
        first.push_back(command.name);
    }
    // The bare forms can stand in place of a command, so they are offered for the first word too.
    first.insert(first.end(), vocabulary.bareForms.begin(), vocabulary.bareForms.end());

    // The pieces depend on this order, because some leave a block open for the next: the arms from
    // valueCases go into "case $prev in", which kAfterValues closes before it opens the case over
    // commands that kEnd closes. files is set before both, as _filedir uses it further down.
    std::string script(kStart);
    script += "        COMPREPLY=($(compgen -W '" + joinedWords(first, " ") + "' -- \"$cur\"))\n";
    script += "        return\n    fi\n\n";
    script += "    local files='" + joinedWords(argumentFileSuffixes(), "|") + "'\n";
    script += "    case $prev in\n";
    script += valueCases(vocabulary);
    script += kAfterValues;
    for (const DocumentedCommand& command : vocabulary.commands) {
        // A command x with the options --a and --b gives "x) options='--a --b' ;;".
        script += "        " + command.name + ") options='" + joinedWords(command.options, " ") + "' ;;\n";
    }
    script += kEnd;
    return script;
}

}  // namespace haldrim
