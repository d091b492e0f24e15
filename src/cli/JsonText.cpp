/*
 * Turns text and doubles into JSON tokens, escaping only what JSON demands.
 */
#include "cli/JsonText.h"

#include <charconv>

namespace haldrim {

namespace {

constexpr int kJsonDigits = 17;
constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string jsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        // Where char is signed, bytes from 0x80 would be negative and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHexDigits[byte >> 4];
            json += kHexDigits[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

// x must be finite, as JSON has no infinity or NaN.
std::string jsonNumber(double x) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::general, kJsonDigits);
    return {buffer, result.ptr};
}

}  // namespace haldrim
