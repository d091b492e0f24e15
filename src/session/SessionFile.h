#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/StoredArmy.h"

#include "core/Result.h"

namespace haldrim {

inline constexpr std::int64_t kSessionFileVersion = 1;

// A session as its file holds it: when it was written, whether the program
// closed it, both armies, and the whole state of the run as record bytes
// (the model, the battle log and the undo history) that restore it exactly.
struct SessionFile {
    std::int64_t writtenAt = 0;  // seconds since 1970, UTC
    bool closed = false;
    StoredArmies armies;
    std::string state;

    bool operator==(const SessionFile&) const = default;
};

// The file's text: JSON, the state as base64.
std::string sessionFileText(const SessionFile& session);
// A failure says what is wrong with the text.
Result<SessionFile> readSessionFile(std::string_view text);

}  // namespace haldrim
