#pragma once

#include <string>
#include <string_view>

namespace haldrim {

// A JSON string, quotes included, for UTF-8 text.
std::string jsonString(std::string_view utf8);

// A JSON number with 17 significant digits, so that it reads back as the same value.
std::string jsonNumber(double x);

}  // namespace haldrim
