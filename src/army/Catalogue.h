#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace haldrim {

// One entry of the misc modifier catalogue.
struct MiscEntry {
    std::string name;  // UTF-8, blanks at both ends dropped
    std::int16_t helpTopic = 0;
    std::int16_t low = 0;
    std::int16_t high = 0;
    std::int16_t defaultValue = 0;  // the first number written, either end of the range

    bool operator==(const MiscEntry&) const = default;
};

// The entries of a catalogue file's bytes (Windows-1252, CRLF or LF line ends),
// two lines per entry. Never fails: whatever the bytes, the result is usable.
std::vector<MiscEntry> ParseCatalogue(std::string_view bytes);

}  // namespace haldrim
