#pragma once

#include <string>
#include <string_view>

#include "CliVocabulary.h"

namespace haldrim {

// haldrim-cli(1) in the man macros.
std::string manualPage(const CliVocabulary& vocabulary, std::string_view version, std::string_view date);

// Text as roff prints it: hyphens as minus signs, backslashes doubled, and a
// line that would start with a control character kept as text.
std::string roffText(std::string_view text);

}  // namespace haldrim
