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

// The entries of a catalogue file's bytes (Windows-1252, CRLF or LF line ends,
// a leading UTF-8 byte-order mark ignored), two lines per entry: the name,
// then "[help|]first[,second]". The catalogue ends after an entry whose name
// line or range text is empty, and at the end of the bytes. Every complete
// pair of lines is an entry, also one of blanks or empty lines; a last line
// of blanks alone (or an empty file) adds none; a last name without its value
// line is kept, worth +0. Never fails.
std::vector<MiscEntry> parseCatalogue(std::string_view bytes);

}  // namespace haldrim
