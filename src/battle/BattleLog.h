#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "battle/BattleRecord.h"

namespace haldrim {

class MainForm;

// An army loaded on a side's tab.
struct LoadEntry {
    int side = 0;  // 0 Side A, 1 Side B
    std::string path;
    std::string armyName;

    bool operator==(const LoadEntry&) const = default;
};

// A run of "Simulate N Battles".
struct SimulationEntry {
    std::int32_t battles = 0;  // N, the battles fought
    std::string report;        // the report's lines, as its box showed them

    bool operator==(const SimulationEntry&) const = default;
};

using LogContent = std::variant<BattleRecord, LoadEntry, SimulationEntry>;

struct LogEntry {
    std::int32_t number = 0;  // from 1, in the order the entries opened
    LogContent content;
};

// Every battle, load and simulation of the run, oldest first. A battle opens
// with Roll All or with a single roll after the last one was closed, and what
// is done on the combat tab afterwards amends it, so it shows the final state.
// Deque: a long run never copies the entries to grow.
class BattleLog {
public:
    const std::deque<LogEntry>& entries() const { return m_entries; }
    // The battle that the combat tab still amends, if any.
    std::optional<std::size_t> openBattle() const;

    // Each is told after its command ran.
    void rolledAll(const MainForm& form);
    void rolledSide(const MainForm& form, int side);
    // The victor's die ("Roll" of the victor's roll); after a natural one or
    // twenty of this battle it is the second roll.
    void rolledVictorsDie(const MainForm& form);
    // The victor's share rolled, or a value typed on the combat tab.
    void amended(const MainForm& form);
    void loaded(LoadEntry load);
    void simulated(SimulationEntry simulation);

    // Apply Casualties for side of the battle at index, or its undo.
    void setApplied(std::size_t index, int side, bool applied);

    // Told of the index of each entry added or amended.
    std::function<void(std::size_t index)> onEntryChanged;

private:
    // How the open battle came about: which dice of it were rolled.
    struct OpenBattle {
        std::size_t index = 0;
        bool rolledAll = false;
        std::array<bool, 2> rolledSide{};
        bool victorsDieRolled = false;
        // The record before its second victor's roll, once there was one.
        std::optional<BattleRecord> beforeSecondRoll;
    };

    BattleRecord& openRecord();
    void open(const MainForm& form, OpenBattle how);
    // Re-reads the battle's figures; unless it rolled a side's die again, the
    // armies it was fought with (names, totals, head counts) stay.
    void amendOpen(const MainForm& form, bool rolledAgain);
    std::size_t add(LogContent content);
    void changed(std::size_t index) const;

    std::deque<LogEntry> m_entries;
    std::optional<OpenBattle> m_open;
    // The last battle's names, which the next one shares while they stand.
    SharedBattleRoster m_lastRoster;
};

}  // namespace haldrim
