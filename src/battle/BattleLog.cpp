#include "battle/BattleLog.h"

#include <utility>

#include "core/NumberText.h"

namespace haldrim {

std::optional<std::size_t> BattleLog::openBattle() const {
    if (!m_open) {
        return std::nullopt;
    }
    return m_open->index;
}

void BattleLog::rolledAll(const MainForm& form) {
    OpenBattle how;
    how.rolledAll = true;
    how.rolledSide = {true, true};
    how.victorsDieRolled = true;
    open(form, how);
}

void BattleLog::rolledSide(const MainForm& form, int side) {
    const auto s = static_cast<std::size_t>(side);
    if (m_open && !m_open->rolledAll && !m_open->rolledSide[s]) {
        m_open->rolledSide[s] = true;
        amendOpen(form, true);
        return;
    }
    OpenBattle how;
    how.rolledSide[s] = true;
    open(form, how);
}

void BattleLog::rolledVictorsDie(const MainForm& form) {
    if (!m_open) {
        return;
    }
    if (m_open->victorsDieRolled && !m_open->beforeSecondRoll && openRecord().natural != NaturalRoll::None) {
        m_open->beforeSecondRoll = openRecord();
    }
    m_open->victorsDieRolled = true;
    amendOpen(form, false);
}

void BattleLog::amended(const MainForm& form) {
    if (m_open) {
        amendOpen(form, false);
    }
}

void BattleLog::loaded(LoadEntry load) {
    add(std::move(load));
}

void BattleLog::simulated(SimulationEntry simulation) {
    m_open.reset();
    add(std::move(simulation));
}

void BattleLog::setApplied(std::size_t index, int side, bool applied) {
    if (index >= m_entries.size()) {
        return;
    }
    if (auto* record = std::get_if<BattleRecord>(&m_entries[index].content)) {
        record->sides[static_cast<std::size_t>(side)].applied = applied;
        changed(index);
    }
}

BattleRecord& BattleLog::openRecord() {
    return std::get<BattleRecord>(m_entries[m_open->index].content);
}

void BattleLog::open(const MainForm& form, OpenBattle how) {
    BattleRecord record = battleRecordOf(form, m_lastRoster);
    m_lastRoster = record.roster;
    how.index = add(std::move(record));
    m_open = std::move(how);
}

void BattleLog::amendOpen(const MainForm& form, bool rolledAgain) {
    BattleRecord& record = openRecord();
    BattleRecord fresh = m_open->beforeSecondRoll ? withSecondVictorRoll(*m_open->beforeSecondRoll, form)
                                                  : battleRecordOf(form, record.roster);
    for (std::size_t side = 0; side < fresh.sides.size(); ++side) {
        BattleSideRecord& now = fresh.sides[side];
        const BattleSideRecord& was = record.sides[side];
        now.applied = was.applied;
        if (!rolledAgain) {
            now.total = was.total;
            now.had = was.had;
            now.die = now.result - SafeInt(was.total);
        }
    }
    if (!rolledAgain) {
        fresh.roster = record.roster;
    }
    m_lastRoster = fresh.roster;
    record = std::move(fresh);
    changed(m_open->index);
}

std::size_t BattleLog::add(LogContent content) {
    const auto number = static_cast<std::int32_t>(m_entries.size()) + 1;
    m_entries.push_back({number, std::move(content)});
    const std::size_t index = m_entries.size() - 1;
    changed(index);
    return index;
}

void BattleLog::changed(std::size_t index) const {
    if (onEntryChanged) {
        onEntryChanged(index);
    }
}

}  // namespace haldrim
