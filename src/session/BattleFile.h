#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "form/CombatState.h"
#include "session/StoredArmy.h"

#include "battle/BattleLog.h"
#include "core/Result.h"

namespace haldrim {

inline constexpr std::int64_t kBattleFileVersion = 1;
inline constexpr std::string_view kBattleFileExtension = ".hbattle";
// Two armies at their longest and a long log fit many times over; a larger
// file is refused before it is parsed.
inline constexpr std::size_t kLongestBattleFile = 64 * 1024 * 1024;

// One encounter as its battle file holds it: both armies as Save writes
// them, with the catalogue rows they tick by name and value, the combat tab,
// the battle log and the seed its battles are to be fought with, if any.
struct BattleFile {
    StoredArmies armies;  // no files nor marks: the file goes to other machines
    CombatState combat;
    std::deque<LogEntry> log;
    std::optional<std::uint64_t> seed;
};

// The file's text: JSON, the combat tab and each log entry as base64 of
// their record bytes.
std::string battleFileText(const BattleFile& battle);
// A failure says what is wrong with the text.
Result<BattleFile> readBattleFile(std::string_view text);
// Reads the file at path as readBattleFile does; a failure is about the path.
Result<BattleFile> readBattleFileAt(const std::string& path);

// Whether a path names a battle file by its extension, in any case.
bool isBattleFilePath(std::string_view path);

}  // namespace haldrim
