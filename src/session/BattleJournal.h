#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "form/CombatState.h"
#include "form/ModelSnapshot.h"
#include "session/LogBytes.h"
#include "session/UndoHistory.h"

#include "battle/BattleLog.h"
#include "core/Result.h"

namespace haldrim {

class MainForm;

// The run's battle log and undo history, fed by the user's actions only: it
// listens to the command buttons' presses, the loads, the simulations the
// Simulate button ran and the window's user edits. The handlers and a
// simulation's chain call each other directly and are never heard, so they
// cost the same as without the journal.
class BattleJournal {
public:
    // Listens to the form's buttons and hooks from now on.
    explicit BattleJournal(MainForm& form);
    BattleJournal(const BattleJournal&) = delete;
    BattleJournal& operator=(const BattleJournal&) = delete;

    BattleLog& log() { return m_log; }
    const BattleLog& log() const { return m_log; }
    UndoHistory& history() { return m_history; }
    const UndoHistory& history() const { return m_history; }

    void undo() { m_history.undo(m_form, m_log); }
    void redo() { m_history.redo(m_form, m_log); }

    // Load from a path (the command line, a dropped file, a recent army),
    // logged and undoable as Load is.
    Result<> loadArmyFrom(const std::string& path);
    // Swap Sides, undoable; the battle the log had open is closed.
    void swapSides();
    // Open Battle, undoable: both armies placed and the combat tab given the
    // battle shown, the entries added after the log's own.
    void openBattle(const std::array<ArmyRecord, 2>& armies, const CombatState& combat,
                    const std::deque<LogEntry>& entries);

    // What a journal holds, read from its bytes.
    struct Contents {
        LogContents log;
        UndoHistory history;
    };

    // The log and the undo history as plain bytes.
    void write(RecordWriter& out) const;
    // Fails the reading on bytes that do not hold what write() wrote.
    static Contents read(RecordReader& in);
    // The journal as read() read it; the action under way and the typing
    // end with it.
    void replaceWith(Contents contents);

private:
    void listenToButtons();
    void beginAction();
    void recordApply(int side);
    void recordLoad(const std::string& path);
    void recordSimulation(std::int32_t battles, const std::string& report);
    StepSnapshots actionSnapshots();
    void userEdited(const Control& control);

    MainForm& m_form;
    // The model when the undoable action under way began.
    std::optional<ModelSnapshot> m_beforeAction;
    // The victor's +5 and -5 boxes when the victor's roll was pressed.
    VictorRollBoxes m_boxesBeforeRoll;
    // The control the user's last edit went into, while it keeps the focus.
    const Control* m_typing = nullptr;
    BattleLog m_log;
    UndoHistory m_history;
};

}  // namespace haldrim
