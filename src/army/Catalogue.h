#pragma once

#include <cstddef>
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

// A longer catalogue is cut short here, so that a runaway file cannot stall
// the start.
inline constexpr std::size_t kMostCatalogueEntries = 10000;

// The entries of a catalogue file's bytes, two lines per entry: the name,
// then "[help|]first[,second]". Lines end in CRLF, LF or a lone CR. The text
// is UTF-8 after a byte-order mark (which is no part of the first name), or
// when it is well-formed UTF-8 with a byte above 0x7F; else Windows-1252.
// The catalogue ends after an entry whose name line or range text is empty,
// at the end of the bytes, and after kMostCatalogueEntries entries; how many
// entries it left out goes into *leftOut when given. Every complete pair of
// lines is an entry, also one of blanks or empty lines; a last line of blanks
// alone (or an empty file) adds none; a last name without its value line is
// kept, worth +0. Never fails.
std::vector<MiscEntry> parseCatalogue(std::string_view bytes, std::size_t* leftOut = nullptr);

}  // namespace haldrim
