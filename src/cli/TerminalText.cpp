/*
 * Spells out control characters in hexadecimal, so that they show as text instead of acting on the
 * terminal, and copies all other bytes unchanged.
 */
#include "cli/TerminalText.h"

namespace haldrim {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr unsigned char kDelete = 0x7F;
// U+0080 to U+009F in UTF-8: 0xC2 and a byte from 0x80 to 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

void appendHex(std::string& text, std::string_view prefix, unsigned char byte) {
    text += prefix;
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0x0F];
}

}  // namespace

std::string terminalText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == kDelete) {
            appendHex(shown, "\\x", byte);
            continue;
        }
        if (byte == kC1Lead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= kC1First && next <= kC1Last) {
                appendHex(shown, "\\u00", next);
                ++i;
                continue;
            }
        }
        shown += text[i];
    }
    return shown;
}

}  // namespace haldrim
