#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace haldrim {

// Bytes as base64 text (the standard alphabet, padded), for files that hold
// binary bytes among text.
std::string base64Encoded(std::string_view bytes);
// The bytes of base64 text; none for text that is not padded base64 of the
// standard alphabet, with nothing around it.
std::optional<std::string> base64Decoded(std::string_view text);

}  // namespace haldrim
