/*
 * Writes the battle log to bytes and reads it back. Each recordFields overload names a record's
 * fields once, and the same list serves writing and reading, so the two cannot drift apart. The
 * order in a list is the order in the bytes: moving, adding or removing a field makes bytes
 * written earlier unreadable.
 */
#include "session/LogBytes.h"

#include <cstddef>

#include "session/RecordFields.h"

namespace haldrim {

// The argument only picks the overload. A roll added after Twenty must be returned here instead.
constexpr NaturalRoll enumLast(NaturalRoll /*natural*/) {
    return NaturalRoll::Twenty;
}

template <typename Code, Either<BattleRoster> Roster>
void recordFields(Code& code, Roster& roster) {
    code(roster.armyNames, roster.unitNames);
}

template <typename Code, Either<BattleSideRecord> Side>
void recordFields(Code& code, Side& side) {
    code(side.total, side.result, side.die, side.had, side.losses, side.applied);
}

template <typename Code, Either<BattleRecord> Record>
void recordFields(Code& code, Record& record) {
    code(record.roster, record.sides, record.winSide, record.margin, record.outcome, record.loserCasualties,
         record.casualtyRollBonus, record.victorRoll, record.victorDie, record.natural,
         record.secondVictorRoll, record.victorShare, record.victorCasualties, record.victorDescription);
}

template <typename Code, Either<LoadEntry> Load>
void recordFields(Code& code, Load& load) {
    code(load.side, load.path, load.armyName);
}

template <typename Code, Either<SimulationEntry> Simulation>
void recordFields(Code& code, Simulation& simulation) {
    code(simulation.battles, simulation.report);
}

template <typename Code, Either<LogEntry> Entry>
void recordFields(Code& code, Entry& entry) {
    code(entry.number, entry.content);
}

template <typename Code, Either<BattleLog::OpenBattle> Open>
void recordFields(Code& code, Open& open) {
    code(open.index, open.hasResult, open.typingSide, open.victorsRollMade, open.beforeSecondRoll);
}

void writeBattleLog(RecordWriter& out, const BattleLog& log) {
    // Entries go first and the open battle second; readBattleLog must take them in the same order.
    RecordWriting{out}(log.entries(), log.openState());
}

LogContents readBattleLog(RecordReader& in) {
    LogContents log;
    RecordReading{in}(log.entries, log.open);
    // The log numbers its entries from 1 in their order.
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
        // The entry at index 0 must have number 1, the next 2. A mismatch marks the reader as
        // failed, but the log is still returned, so the caller has to ask the reader before using
        // it.
        if (log.entries[i].number != static_cast<std::int32_t>(i + 1)) {
            in.fail();
        }
    }
    return log;
}

void writeLogEntry(RecordWriter& out, const LogEntry& entry) {
    RecordWriting{out}(entry);
}

LogEntry readLogEntry(RecordReader& in) {
    // A single entry has no neighbours to be checked against, so its number is taken as read.
    LogEntry entry;
    RecordReading{in}(entry);
    return entry;
}

}  // namespace haldrim
