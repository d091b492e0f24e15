#pragma once

#include <string>
#include <string_view>

namespace haldrim {

// A JSON string, quotes included, for UTF-8 text.
std::string jsonString(std::string_view utf8);

// The shortest JSON number that reads back as the same value, written out in
// full from 1e-4 up to 1e17 (so whole numbers keep all their digits), else
// with an exponent; negative zero as -0.0; null for an infinity or NaN, which
// JSON cannot hold.
std::string jsonNumber(double x);

}  // namespace haldrim
