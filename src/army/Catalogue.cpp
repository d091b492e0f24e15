#include "army/Catalogue.h"

#include <algorithm>
#include <cstddef>

#include "core/LineReader.h"
#include "core/NumberText.h"
#include "core/Windows1252.h"

namespace haldrim {

namespace {

constexpr char kBlank = ' ';
constexpr char kHelpSeparator = '|';
constexpr char kRangeSeparator = ',';
// Some editors start a text file with the UTF-8 byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

struct ValueLine {
    std::int16_t helpTopic = 0;
    std::string_view rangeText;
    std::int16_t first = 0;
    std::int16_t second = 0;
};

ValueLine parseValueLine(std::string_view line) {
    ValueLine value;
    value.rangeText = line;
    if (const std::size_t bar = line.find(kHelpSeparator); bar != std::string_view::npos) {
        value.helpTopic = SafeInt(line.substr(0, bar));
        value.rangeText = line.substr(bar + 1);
    }
    value.first = SafeInt(value.rangeText);
    value.second = value.first;
    if (const std::size_t comma = value.rangeText.find(kRangeSeparator); comma != std::string_view::npos) {
        value.second = SafeInt(value.rangeText.substr(comma + 1));
    }
    return value;
}

// The bytes as UTF-8, each byte that starts no well-formed sequence turned
// into U+FFFD; wellFormed tells whether none did.
std::string repairedUtf8(std::string_view bytes, bool& wellFormed) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::string text;
    text.reserve(bytes.size());
    wellFormed = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, pos);
        if (length == 0) {
            wellFormed = false;
            appendUtf8(text, kReplacement);
            ++pos;
        } else {
            text.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return text;
}

// Older catalogues are Windows-1252, which is seldom also well-formed UTF-8
// once a byte above 0x7F appears; plain ASCII reads the same either way.
std::string decodeCatalogue(std::string_view bytes) {
    const bool marked = bytes.starts_with(kByteOrderMark);
    if (marked) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool wellFormed = true;
    std::string utf8 = repairedUtf8(bytes, wellFormed);
    const bool nonAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return marked || (wellFormed && nonAscii) ? utf8 : decodeWindows1252(bytes);
}

}  // namespace

std::vector<MiscEntry> parseCatalogue(std::string_view bytes, std::size_t* leftOut) {
    const std::string text = decodeCatalogue(bytes);
    LineReader lines(text, LoneCarriageReturn::EndsLine);
    std::vector<MiscEntry> entries;
    std::size_t skipped = 0;
    while (!lines.atEnd()) {
        const std::string_view nameLine = lines.next();
        const bool valueLineMissing = lines.atEnd();
        const std::string_view valueLine = lines.next();
        const std::string_view name = trimBlanks(nameLine);
        // A last line of blanks alone is no entry; a name without its value
        // line is one, worth +0. Any complete pair is one, blanks or not.
        if (valueLineMissing && name.empty()) {
            break;
        }
        const ValueLine value = parseValueLine(valueLine);
        if (entries.size() < kMostCatalogueEntries) {
            entries.push_back(MiscEntry{std::string(name), value.helpTopic,
                                        std::min(value.first, value.second),
                                        std::max(value.first, value.second), value.first});
        } else {
            ++skipped;
        }
        if (lines.atEnd() || nameLine.empty() || value.rangeText.empty()) {
            break;
        }
    }
    if (leftOut != nullptr) {
        *leftOut = skipped;
    }
    return entries;
}

}  // namespace haldrim
