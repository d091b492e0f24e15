#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "session/RecordBytes.h"
#include "session/UndoCommand.h"

#include "core/Listeners.h"

namespace haldrim {

class BattleLog;
class MainForm;

// The actions of the run that can be undone, and those undone that can be
// redone until a new action drops them. What each does is its command's.
class UndoHistory {
public:
    static constexpr std::size_t kKeptSteps = 100;

    // An action just done; drops what could be redone.
    void push(std::unique_ptr<UndoCommand> command);
    // The snapshots of the last step done, which a new step shares what it
    // can with; none when there is no step to undo.
    const StepSnapshots* lastDone() const;

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // The name of the step Undo or Redo would take; empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    void undo(MainForm& form, BattleLog& log);
    void redo(MainForm& form, BattleLog& log);

    // Every step and how many of them are done.
    void write(RecordWriter& out) const;
    // Replaces the steps by those write() wrote, when the bytes hold them
    // all; false, and the steps as they were, otherwise.
    bool read(RecordReader& in);
    // Takes the steps of other, which read them.
    void replaceWith(UndoHistory&& other);

    // Told whenever the steps or their names change.
    Listeners<> onChanged;

private:
    std::deque<std::unique_ptr<UndoCommand>> m_steps;
    std::size_t m_done = 0;  // the steps before this one are done
};

}  // namespace haldrim
