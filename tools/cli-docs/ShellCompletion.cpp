/*
 * Holds what the shell scripts share: sorting an option's value into a kind by the name --help
 * gives it, splitting a list of choices, joining words and naming the file endings.
 */
#include "ShellCompletion.h"

#include <string_view>

namespace haldrim {

namespace {

// The value names --help gives a file's name.
constexpr std::string_view kPathValues[] = {"PATH", "FILE"};
constexpr char kChoiceSeparator = '|';

}  // namespace

ValueKind valueKindOf(const OptionForm& form) {
    if (form.valueName.empty()) {
        return ValueKind::None;
    }
    for (const std::string_view path : kPathValues) {
        if (form.valueName == path) {
            return ValueKind::Path;
        }
    }
    // Reached only by names that are neither empty nor a path: "a|b" is a choice, and "N" is free
    // text.
    return form.valueName.find(kChoiceSeparator) == std::string::npos ? ValueKind::Text : ValueKind::Choice;
}

std::vector<std::string> choicesOf(const OptionForm& form) {
    // Starting with one empty word keeps back() valid from the first character, and each separator
    // opens the next word.
    std::vector<std::string> choices{""};
    for (const char c : form.valueName) {
        if (c == kChoiceSeparator) {
            choices.emplace_back();
        } else {
            choices.back() += c;
        }
    }
    return choices;
}

std::string joinedWords(const std::vector<std::string>& words, std::string_view separator) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : std::string(separator)) + word;
    }
    return text;
}

// Built once, so the reference stays valid between calls. Both spellings of Army are listed
// because the patterns made from them match case.
const std::vector<std::string>& argumentFileSuffixes() {
    static const std::vector<std::string> suffixes{"Army", "army", "hbattle"};
    return suffixes;
}

}  // namespace haldrim
