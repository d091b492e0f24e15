/*
 * Converts between Windows-1252 bytes and UTF-8, and checks UTF-8 for well-formedness. Two tables
 * are built at compile time, the code points of the bytes feeding the UTF-8 forms that decoding
 * copies. Encoding goes the other way, parsing one sequence at a time and mapping its code point
 * back to a byte. The same strict parser serves the length and validity checks, so all of them
 * agree on what is malformed.
 */
#include "core/Windows1252.h"

#include <array>

namespace haldrim {

namespace {

// 0x80..0x9F, the only bytes that differ from Latin-1.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Starts with each byte standing for its own value, then overwrites 0x80 to 0x9F from kHighBlock.
constexpr std::array<char16_t, 256> makeCodePoints() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<char16_t>(byte);
    }
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        table[0x80 + i] = kHighBlock[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> kCodePoints = makeCodePoints();

// Writes the UTF-8 form of cp to out and returns its length.
constexpr std::size_t encodeUtf8(char32_t cp, std::array<char, 4>& out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// Each byte's UTF-8 form, precomputed so decoding is a table copy.
struct Utf8Form {
    std::array<char, 4> bytes;
    std::size_t size;
};

constexpr std::array<Utf8Form, 256> makeUtf8Forms() {
    std::array<Utf8Form, 256> forms{};
    for (std::size_t byte = 0; byte < forms.size(); ++byte) {
        forms[byte].size = encodeUtf8(kCodePoints[byte], forms[byte].bytes);
    }
    return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = makeUtf8Forms();

constexpr int kUnmapped = -1;

// Reverses kCodePoints: values equal to their byte return at once, the rest are searched for in
// kHighBlock. U+20AC is entry 0 and gives 0x80; U+0080 has no entry and is unmapped.
int byteForCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return kUnmapped;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one well-formed UTF-8 sequence at text[pos]. On success returns the
// code point and advances pos past it; on failure returns nothing and advances
// pos past the longest malformed prefix (at least one byte).
bool readCodePoint(std::string_view text, std::size_t& pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    }
    std::size_t length = 0;
    // The bounds for the second byte alone; some leads narrow them below, while later bytes take
    // the full continuation range.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        // Rejects overlong forms and UTF-16 surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        // Rejects overlong forms and anything past U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // A stray continuation byte, C0, C1 or anything above F4 can't start a sequence, so just
        // that byte is skipped.
        ++pos;
        return false;
    }
    std::size_t next = pos + 1;
    for (std::size_t i = 1; i < length; ++i, ++next) {
        if (next >= text.size()) {
            // The text ends inside the sequence; its remaining bytes count as one malformed
            // prefix.
            pos = next;
            return false;
        }
        const auto byte = static_cast<unsigned char>(text[next]);
        const bool inRange = i == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
        if (!inRange) {
            // The offending byte is not consumed, as it may start a valid sequence: E2 41 fails on
            // E2 alone and "A" is read next.
            pos = next;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte & 0x3F);
    }
    pos = next;
    return true;
}

}  // namespace

std::string decodeWindows1252(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise give a wrong
        // index.
        const Utf8Form& form = kUtf8Forms[static_cast<unsigned char>(c)];
        utf8.append(form.bytes.data(), form.size);
    }
    return utf8;
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    // readCodePoint reads text[pos] unchecked, so the end of the text is handled here.
    if (pos >= text.size()) {
        return 0;
    }
    std::size_t end = pos;
    char32_t cp = 0;
    // Works on a copy of the position, because a failed read moves it too.
    return readCodePoint(text, end, cp) ? end - pos : 0;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    std::array<char, 4> bytes{};
    text.append(bytes.data(), encodeUtf8(codePoint, bytes));
}

std::string encodeWindows1252(std::string_view utf8, bool* lostCharacters) {
    std::string bytes;
    // Enough for the whole result, as every sequence or malformed prefix yields one byte.
    bytes.reserve(utf8.size());
    bool lost = false;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
            ++pos;
            continue;
        }
        char32_t cp = 0;
        // The read advances pos whether it succeeds or fails, which keeps the loop moving. A
        // malformed prefix and an unmapped character then share the same path to "?".
        const int byte = readCodePoint(utf8, pos, cp) ? byteForCodePoint(cp) : kUnmapped;
        if (byte == kUnmapped) {
            bytes.push_back('?');
            lost = true;
        } else {
            bytes.push_back(static_cast<char>(byte));
        }
    }
    if (lostCharacters != nullptr) {
        *lostCharacters = lost;
    }
    return bytes;
}

bool wellFormedUtf8(std::string_view text) {
    // An empty text passes, since the loop finds nothing to reject.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace haldrim
