#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArmyRecord.h"

namespace haldrim {

// The longest text an army file can hold, in bytes once encoded.
inline constexpr std::size_t kMaxTextBytes = 32767;
// An army whose texts are all empty.
inline constexpr std::size_t kEmptyArmyFileSize = 1854;
// The memory that the reserved lists of one army may take, counted as their
// bounds and elements take it; a file that asks for more is damaged, since
// the program only writes back lists it has read.
inline constexpr std::size_t kMostListMemory = 1024 * 1024;
// No record that reads whole is longer: 36 texts at their longest, lists
// within their memory (never fewer bytes in memory than in the file), and the
// text that breaks that memory, read before it is refused.
inline constexpr std::size_t kLongestArmyFile =
    kEmptyArmyFileSize + 36 * kMaxTextBytes + kMostListMemory + 2 + kMaxTextBytes;

struct EncodedArmy {
    std::string bytes;  // empty when tooLongField is set
    // Fields in which characters outside Windows-1252 became "?".
    std::vector<std::string> lossyFields;
    // The first field too long to store; the army cannot be written.
    std::string tooLongField;
};

EncodedArmy encodeArmy(const ArmyRecord& army);

struct DecodedArmy {
    ArmyRecord army;
    bool complete = false;
    // Where the field that could not be read starts.
    std::size_t failedAt = 0;
    // The field was a reserved list beyond kMostListMemory.
    bool listsTooLarge = false;
};

// Reads one record from the start of bytes; whatever follows it is ignored.
DecodedArmy decodeArmy(std::string_view bytes);

}  // namespace haldrim
