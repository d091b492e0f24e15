/*
 * Turns bytes into base64 text and back, three bytes against four characters, by way of a 24-bit
 * group held in an integer. The decoder's lookup table is made from the encoder's alphabet at
 * compile time, so both use the same digits. Decoding is all or nothing: a wrong length, a foreign
 * character or leftover bits give no value instead of part of the bytes.
 */
#include "core/Base64.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace haldrim {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
// Digit values run from 0 to 63, so this cannot be one of them. '=' keeps this mark in the table
// as well.
constexpr std::uint8_t kNotBase64 = 0xFF;

constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return values;
}();

}  // namespace

std::string base64Encoded(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The step through unsigned char matters where char is signed: a byte of 0x80 or more
        // would otherwise set the bits above its own place.
        const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16U |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
                                        << 8U |
                                    static_cast<unsigned char>(bytes[i + 2]);
        text += kAlphabet[group >> 18U];
        text += kAlphabet[(group >> 12U) & 0x3FU];
        text += kAlphabet[(group >> 6U) & 0x3FU];
        text += kAlphabet[group & 0x3FU];
    }
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        // The missing bytes count as zero bits. "M" becomes "TQ==" and "Ma" becomes "TWE=".
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16U;
        if (left == 2) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8U;
        }
        text += kAlphabet[group >> 18U];
        text += kAlphabet[(group >> 12U) & 0x3FU];
        text += left == 2 ? kAlphabet[(group >> 6U) & 0x3FU] : kPad;
        text += kPad;
    }
    return text;
}

std::optional<std::string> base64Decoded(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == kPad) {
        // The length is a multiple of four and not zero here, so there is a second last character
        // to look at.
        padding = text[text.size() - 2] == kPad ? 2 : 1;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be short; a '=' anywhere earlier is looked up as a digit and
        // refused.
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t d = 0; d < 4; ++d) {
            std::uint8_t value = 0;
            if (d < digits) {
                value = kValues[static_cast<unsigned char>(text[i + d])];
                if (value == kNotBase64) {
                    return std::nullopt;
                }
            }
            // Padded places shift in zeros, so that the group's first byte is at bits 16 to 23
            // whatever the padding.
            group = group << 6U | value;
        }
        // Bits of a padded group past its bytes must be zero, so each text
        // has one reading.
        if ((padding == 1 && last && (group & 0xFFU) != 0) ||
            (padding == 2 && last && (group & 0xFFFFU) != 0)) {
            return std::nullopt;
        }
        bytes += static_cast<char>(group >> 16U);
        if (digits > 2) {
            bytes += static_cast<char>((group >> 8U) & 0xFFU);
        }
        if (digits > 3) {
            bytes += static_cast<char>(group & 0xFFU);
        }
    }
    return bytes;
}

}  // namespace haldrim
