#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/SessionFile.h"

#include "core/ArmyRecord.h"
#include "core/Result.h"

namespace haldrim {

class Program;

// What a session keeps of the running program, taken on the window's
// thread between two events; making the file of it may run on another.
struct SessionCopy {
    std::string state;  // the model, the log and the undo history as record bytes
    std::array<ArmyRecord, 2> armies;
    std::array<std::vector<TickedRow>, 2> catalogueRows;
    std::array<std::optional<std::string>, 2> files;  // as the sides' marks name them
    std::array<bool, 2> differsFromFile{};
};

SessionCopy takeSessionCopy(Program& program);
// Whether the run holds anything a session would bring back: a battle, a
// load or an undo step, an army edited or loaded from a file.
bool holdsWork(const Program& program);
SessionFile sessionFileOf(const SessionCopy& copy, std::int64_t writtenAt);

// Puts the program in the state the session holds, exactly. Refused, with
// the program as it was, when the state does not read or when the armies
// tick catalogue rows that the catalogue in use does not hold where they
// had them.
Result<> restoreSession(Program& program, const SessionFile& session);

}  // namespace haldrim
