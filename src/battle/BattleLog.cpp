/*
 * Keeps the run's log and decides whether an action on the combat tab starts a new battle or
 * rewrites the open one. Commands arrive after the form has changed; results go through newResult,
 * later figures through amendOpen, and both read the form into a fresh BattleRecord. m_open holds
 * the open battle's index into m_entries, which stays valid because entries are only appended,
 * except in replace, which checks it anew. Listeners hear of each entry added or amended.
 */
#include "battle/BattleLog.h"

#include <utility>

#include "form/MainForm.h"

#include "battle/BattleRules.h"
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
    how.hasResult = {true, true};
    how.victorsRollMade = true;
    open(form, how, {true, true});
}

void BattleLog::rolledSide(const MainForm& form, int side) {
    newResult(form, side, true);
}

void BattleLog::typedResult(const MainForm& form, int side, bool sameTyping) {
    // Further keystrokes in the same box correct one result: typing 3 and then 7 logs a single
    // battle with 37, not one with 3 and another with 37.
    if (sameTyping && m_open && m_open->typingSide == side && openTakesAmendments()) {
        amendOpen(form,
                  {.resultSide = side, .rolled = false, .victorsRoll = false, .victorDie = std::nullopt});
        return;
    }
    newResult(form, side, false);
    // Set after newResult, which clears typingSide or replaces the whole open state; either way
    // m_open is engaged here.
    m_open->typingSide = side;
}

void BattleLog::rolledVictorsDie(const MainForm& form, VictorRollBoxes before) {
    // The box shows die plus bonus, so the die is recovered by subtraction, with the bonus
    // adjusted for the boxes as they stood before the roll. If that bonus is 2, a shown 17 means
    // die 15.
    const std::int32_t bonus =
        adjustedCasualtyBonus(SafeInt(form.txtCasRollBonus.text()), before.plus5, before.minus5);
    victorsRoll(form, SafeInt(form.txtVictorCasRoll.text()) - bonus);
}

void BattleLog::typedVictorsRoll(const MainForm& form) {
    victorsRoll(form, std::nullopt);
}

void BattleLog::amended(const MainForm& form) {
    if (m_open) {
        amendOpen(form, {});
    }
}

void BattleLog::loaded(LoadEntry load) {
    add(std::move(load));
}

void BattleLog::simulated(SimulationEntry simulation) {
    // A simulation closes the open battle, whereas loading an army leaves it open.
    m_open.reset();
    add(std::move(simulation));
}

void BattleLog::replace(std::deque<LogEntry> entries, std::optional<OpenBattle> open) {
    m_entries = std::move(entries);
    m_lastRoster.reset();
    // Searched from the back for the newest battle, whose names the next one can share.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (const auto* battle = std::get_if<BattleRecord>(&entry->content)) {
            m_lastRoster = battle->roster;
            break;
        }
    }
    // openRecord relies on m_open naming a battle, so an index past the end or on another kind of
    // entry is dropped. m_entries must already hold the new entries for this test.
    const bool opensBattle = open && open->index < m_entries.size() &&
                             std::holds_alternative<BattleRecord>(m_entries[open->index].content);
    m_open = opensBattle ? std::move(open) : std::nullopt;
    onReplaced.tell();
}

void BattleLog::closeBattle() {
    m_open.reset();
}

void BattleLog::append(const std::deque<LogEntry>& entries) {
    m_open.reset();
    for (const LogEntry& entry : entries) {
        // Only the content is passed on, so add assigns new numbers: after three entries of this
        // run the first one appended becomes 4.
        add(entry.content);
    }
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

// The pointer leads into the live entry, so later amendments show through it and replace
// invalidates it. Copy the side to keep its figures as they are now.
const BattleSideRecord* BattleLog::battleSide(std::size_t index, int side) const {
    if (index >= m_entries.size()) {
        return nullptr;
    }
    const auto* record = std::get_if<BattleRecord>(&m_entries[index].content);
    return record ? &record->sides[static_cast<std::size_t>(side)] : nullptr;
}

void BattleLog::putBackApplied(std::size_t index, int side, const BattleSideRecord& applied) {
    if (index >= m_entries.size()) {
        return;
    }
    if (auto* record = std::get_if<BattleRecord>(&m_entries[index].content)) {
        BattleSideRecord& slot = record->sides[static_cast<std::size_t>(side)];
        slot = applied;
        slot.applied = true;
        changed(index);
    }
}

// Needs m_open to be set and to name a battle; std::get throws for another kind of entry.
BattleRecord& BattleLog::openRecord() {
    return std::get<BattleRecord>(m_entries[m_open->index].content);
}

bool BattleLog::openTakesAmendments() const {
    if (!m_open) {
        return false;
    }
    const auto& record = std::get<BattleRecord>(m_entries[m_open->index].content);
    return !record.sides[0].applied && !record.sides[1].applied;
}

// battleRecordOf works out a die for every roll, so those not rolled in this battle are cleared
// here before the record is logged.
void BattleLog::open(const MainForm& form, OpenBattle how, std::array<bool, 2> rolledSides) {
    BattleRecord record = battleRecordOf(form, m_lastRoster);
    for (std::size_t side = 0; side < record.sides.size(); ++side) {
        if (!rolledSides[side]) {
            record.sides[side].die.reset();
        }
    }
    if (!how.victorsRollMade) {
        record.victorDie.reset();
        record.natural = NaturalRoll::None;
    }
    m_lastRoster = record.roster;
    how.index = add(std::move(record));
    m_open = std::move(how);
}

void BattleLog::newResult(const MainForm& form, int side, bool rolled) {
    const auto s = static_cast<std::size_t>(side);
    // The other side's first result completes the open battle; a second one for the same side
    // starts a new battle. Rolling A, B and A again therefore logs two battles.
    if (openTakesAmendments() && !m_open->hasResult[s]) {
        m_open->hasResult[s] = true;
        m_open->typingSide.reset();
        amendOpen(form,
                  {.resultSide = side, .rolled = rolled, .victorsRoll = false, .victorDie = std::nullopt});
        return;
    }
    OpenBattle how;
    how.hasResult[s] = true;
    std::array<bool, 2> rolledSides{};
    rolledSides[s] = rolled;
    open(form, how, rolledSides);
}

void BattleLog::victorsRoll(const MainForm& form, std::optional<std::int32_t> die) {
    if (!m_open) {
        return;
    }
    // Taken once, before amendOpen overwrites the record. A third roll finds the copy in place and
    // replaces only the second roll, while the natural one or twenty stays as first rolled.
    if (m_open->victorsRollMade && !m_open->beforeSecondRoll && openRecord().natural != NaturalRoll::None) {
        m_open->beforeSecondRoll = openRecord();
    }
    m_open->victorsRollMade = true;
    amendOpen(form,
              {.resultSide = std::nullopt, .rolled = die.has_value(), .victorsRoll = true, .victorDie = die});
}

// Builds a fresh record from the form, then puts back what this amendment must not change. The old
// record stays intact until the final move, as the loop still reads from it.
void BattleLog::amendOpen(const MainForm& form, const Amendment& amendment) {
    BattleRecord& record = openRecord();
    BattleRecord fresh = m_open->beforeSecondRoll ? withSecondVictorRoll(*m_open->beforeSecondRoll, form)
                                                  : battleRecordOf(form, record.roster);
    const bool rereadArmies = amendment.resultSide && amendment.rolled;
    for (std::size_t side = 0; side < fresh.sides.size(); ++side) {
        BattleSideRecord& now = fresh.sides[side];
        const BattleSideRecord& was = record.sides[side];
        // What was applied is what the battle took off the army.
        if (was.applied) {
            now = was;
            continue;
        }
        if (!rereadArmies) {
            now.total = was.total;
            now.had = was.had;
        }
        // An empty resultSide differs from both sides, so a change to the victor's figures keeps
        // both dice.
        if (amendment.resultSide != static_cast<int>(side)) {
            now.die = was.die;
        } else if (amendment.rolled) {
            // Uses the total just read from the form, the one the die was added to: 37 with a
            // total of 23 gives 14.
            now.die = now.result - SafeInt(now.total);
        } else {
            now.die.reset();
        }
    }
    if (!rereadArmies) {
        fresh.roster = record.roster;
    }
    // With a second roll, withSecondVictorRoll has already kept the first roll's die and natural.
    if (!m_open->beforeSecondRoll) {
        fresh.victorDie = amendment.victorsRoll ? amendment.victorDie : record.victorDie;
        fresh.natural = naturalOf(fresh.victorDie);
    }
    m_lastRoster = fresh.roster;
    record = std::move(fresh);
    changed(m_open->index);
}

std::size_t BattleLog::add(LogContent content) {
    // Counted before the entry goes in, so numbers run from 1 and equal the index plus one.
    const auto number = static_cast<std::int32_t>(m_entries.size()) + 1;
    m_entries.push_back({number, std::move(content)});
    const std::size_t index = m_entries.size() - 1;
    changed(index);
    return index;
}

// Returns copies under their log numbers. These can have gaps, since loads and simulations count
// too: battle, load, battle gives 1 and 3.
std::vector<NumberedBattle> battlesOf(const BattleLog& log) {
    std::vector<NumberedBattle> battles;
    for (const LogEntry& entry : log.entries()) {
        if (const auto* battle = std::get_if<BattleRecord>(&entry.content)) {
            battles.push_back({entry.number, *battle});
        }
    }
    return battles;
}

void BattleLog::changed(std::size_t index) const {
    onEntryChanged.tell(index);
}

}  // namespace haldrim
