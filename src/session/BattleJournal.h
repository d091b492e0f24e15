#pragma once

#include <string>

#include "session/UndoHistory.h"

#include "battle/BattleLog.h"

namespace haldrim {

class MainForm;

// The run's battle log and undo history, fed by the user's actions only: the
// command buttons' clicks, the loads and the window's user edits. The
// handlers and a simulation's chain call each other directly and are never
// heard, so they cost the same as without the journal.
class BattleJournal {
public:
    explicit BattleJournal(MainForm& form);
    BattleJournal(const BattleJournal&) = delete;
    BattleJournal& operator=(const BattleJournal&) = delete;

    // Wraps the buttons' handlers, once every layer attached its own.
    void wire();

    BattleLog& log() { return m_log; }
    const BattleLog& log() const { return m_log; }
    UndoHistory& history() { return m_history; }

    void undo() { m_history.undo(m_form, m_log); }
    void redo() { m_history.redo(m_form, m_log); }

    // Load from a path (the command line, a dropped file, a recent army),
    // logged and undoable as Load is.
    bool loadArmyFrom(const std::string& path);

private:
    template <typename LoadCommand>
    bool recordLoad(const LoadCommand& load);
    void recordApply(int side);
    void recordSimulation();
    void userEdited(const Control& control);

    MainForm& m_form;
    // The control the user's last edit went into, while it keeps the focus.
    const Control* m_typing = nullptr;
    BattleLog m_log;
    UndoHistory m_history;
};

}  // namespace haldrim
