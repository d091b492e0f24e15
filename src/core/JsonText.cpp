#include "core/JsonText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace haldrim {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Where a number turns to an exponent, as "%.17g" turns: below 1e-4 or from
// 1e17 on. Between the two a whole number is written out in full.
constexpr int kLowestPlainExponent = -4;
constexpr int kFirstExponentWritten = 17;

}  // namespace

std::string jsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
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

std::string jsonNumber(double x) {
    if (!std::isfinite(x)) {
        return "null";
    }
    // "-0" reads back as the integer 0 wherever whole numbers are taken for
    // integers, which drops the sign.
    if (x == 0.0 && std::signbit(x)) {
        return "-0.0";
    }
    char buffer[400];
    const auto scientific = std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::scientific);
    const std::string_view shortest(buffer, static_cast<std::size_t>(scientific.ptr - buffer));
    std::string_view exponentText = shortest.substr(shortest.find('e') + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponent < kLowestPlainExponent || exponent >= kFirstExponentWritten) {
        return std::string(shortest);
    }
    const auto plain = std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::fixed);
    return {buffer, plain.ptr};
}

}  // namespace haldrim
