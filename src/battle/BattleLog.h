#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "battle/BattleRecord.h"
#include "core/Listeners.h"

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

// A battle of the log under the number of its entry, as the log shows it.
struct NumberedBattle {
    std::int32_t number = 0;
    BattleRecord record;
};

// The +5 and -5 boxes as they stood before the victor's roll.
struct VictorRollBoxes {
    bool plus5 = false;
    bool minus5 = false;
};

// Every battle, load and simulation of the run, oldest first. A battle opens
// with Roll All, or with a result rolled or typed for a side that already has
// one in the open battle, or once either side's casualties of the open battle
// were applied; what else is done on the combat tab amends the open battle,
// so it shows the final state. An applied side's figures stay as applied.
// Deque: a long run never copies the entries to grow.
class BattleLog {
public:
    // How the open battle came about, which decides what amends it.
    struct OpenBattle {
        std::size_t index = 0;
        std::array<bool, 2> hasResult{};  // rolled or typed in this battle
        std::optional<int> typingSide;    // whose result was typed last
        bool victorsRollMade = false;
        // The record before its second victor's roll, once there was one.
        std::optional<BattleRecord> beforeSecondRoll;

        bool operator==(const OpenBattle&) const = default;
    };

    const std::deque<LogEntry>& entries() const { return m_entries; }
    // The battle that the combat tab still amends, if any.
    std::optional<std::size_t> openBattle() const;

    // Each is told after its command ran.
    void rolledAll(const MainForm& form);
    void rolledSide(const MainForm& form, int side);
    // A side's result typed by hand; sameTyping when the box has kept the
    // focus since the last keystroke of this result.
    void typedResult(const MainForm& form, int side, bool sameTyping);
    // The victor's roll, rolled with the boxes as they stood before, or typed
    // (no die). After a natural one or twenty of this battle it is the second.
    void rolledVictorsDie(const MainForm& form, VictorRollBoxes before);
    void typedVictorsRoll(const MainForm& form);
    // The victor's share rolled, or another value typed on the combat tab.
    void amended(const MainForm& form);
    void loaded(LoadEntry load);
    void simulated(SimulationEntry simulation);
    // The combat tab shows a battle that need not be the open one (Undo or
    // Redo of a simulation put one back), or none (the sides were swapped):
    // nothing amends a logged battle until the next one opens.
    void closeBattle();

    // Entries of another run, added after the run's own under the numbers
    // that follow them; no battle is left open.
    void append(const std::deque<LogEntry>& entries);

    // Apply Casualties for side of the battle at index, or its undo, which
    // lets new results amend that battle again.
    void setApplied(std::size_t index, int side, bool applied);
    // A side of the battle at index, if that entry is a battle.
    const BattleSideRecord* battleSide(std::size_t index, int side) const;
    // Redo of an Apply: the side's figures as they were applied, marked, for
    // the battle may have been amended since its undo.
    void putBackApplied(std::size_t index, int side, const BattleSideRecord& applied);

    const std::optional<OpenBattle>& openState() const { return m_open; }
    // The log as a stored run left it: its entries, and the battle they
    // leave open, which is dropped unless it names a battle among them.
    void replace(std::deque<LogEntry> entries, std::optional<OpenBattle> open);

    // Told the index of each entry added or amended.
    Listeners<std::size_t> onEntryChanged;
    // Told when replace put other entries in place of all of them.
    Listeners<> onReplaced;

private:
    // What an amendment brings beside the figures read from the tab.
    struct Amendment {
        std::optional<int> resultSide;  // a side's new result
        bool rolled = false;            // the result or the victor's roll was rolled
        bool victorsRoll = false;       // the victor's roll was rolled or typed
        std::optional<std::int32_t> victorDie;
    };

    BattleRecord& openRecord();
    // False once either side's casualties were applied.
    bool openTakesAmendments() const;
    void open(const MainForm& form, OpenBattle how, std::array<bool, 2> rolledSides);
    void newResult(const MainForm& form, int side, bool rolled);
    void victorsRoll(const MainForm& form, std::optional<std::int32_t> die);
    // Re-reads the battle's figures; unless a side's die was rolled, the
    // armies it was fought with (names, totals, head counts) stay.
    void amendOpen(const MainForm& form, const Amendment& amendment);
    std::size_t add(LogContent content);
    void changed(std::size_t index) const;

    std::deque<LogEntry> m_entries;
    std::optional<OpenBattle> m_open;
    // The last battle's names, which the next one shares while they stand.
    SharedBattleRoster m_lastRoster;
};

// The log's battles, oldest first.
std::vector<NumberedBattle> battlesOf(const BattleLog& log);

}  // namespace haldrim
