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

}  // namespace

std::vector<MiscEntry> parseCatalogue(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const std::string text = decodeWindows1252(bytes);
    LineReader lines(text);
    std::vector<MiscEntry> entries;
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
        entries.push_back(MiscEntry{std::string(name), value.helpTopic, std::min(value.first, value.second),
                                    std::max(value.first, value.second), value.first});
        if (lines.atEnd() || nameLine.empty() || value.rangeText.empty()) {
            break;
        }
    }
    return entries;
}

}  // namespace haldrim
