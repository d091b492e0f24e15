#pragma once

#include <deque>
#include <optional>

#include "session/RecordBytes.h"

#include "battle/BattleLog.h"

namespace haldrim {

// The battle log as plain bytes: its entries and the battle they leave open.
void writeBattleLog(RecordWriter& out, const BattleLog& log);
// What writeBattleLog wrote, for BattleLog::replace.
struct LogContents {
    std::deque<LogEntry> entries;
    std::optional<BattleLog::OpenBattle> open;
};
// Fails the reading on bytes that do not hold a log.
LogContents readBattleLog(RecordReader& in);

// One entry alone, its number included.
void writeLogEntry(RecordWriter& out, const LogEntry& entry);
LogEntry readLogEntry(RecordReader& in);

}  // namespace haldrim
