#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CliVocabulary.h"

namespace haldrim {

// What a shell offers after an option that takes a value.
enum class ValueKind { None, Path, Choice, Text };

ValueKind valueKindOf(const OptionForm& form);

// "a|b" gives a and b.
std::vector<std::string> choicesOf(const OptionForm& form);

// The endings of the files haldrim-cli reads as its arguments, without the dot.
const std::vector<std::string>& argumentFileSuffixes();

std::string joinedWords(const std::vector<std::string>& words, std::string_view separator);

// Scripts that complete haldrim-cli's commands, options and files, each
// where its shell looks for it.
std::string bashCompletion(const CliVocabulary& vocabulary);
std::string zshCompletion(const CliVocabulary& vocabulary);
std::string fishCompletion(const CliVocabulary& vocabulary);

}  // namespace haldrim
