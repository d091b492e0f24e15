#pragma once

#include <memory>
#include <string>

#include "session/RecordBytes.h"
#include "session/StepSnapshots.h"

namespace haldrim {

class BattleLog;
class MainForm;

// One action that Undo can take back and Redo do again. Each kind holds
// what it needs to, and its own rule for taking back its part only.
class UndoCommand {
public:
    virtual ~UndoCommand() = default;

    // As the Edit menu names it: "Apply Casualties to Side B".
    virtual std::string name() const = 0;
    // Takes back the action and shows the tab where it happened.
    virtual void undo(MainForm& form, BattleLog& log) = 0;
    // Does it again, with what the user changed in its part since; no die is rolled.
    virtual void redo(MainForm& form, BattleLog& log) = 0;

    // Writes what readUndoCommand needs to make the command again.
    virtual void write(RecordWriter& out) const = 0;
    // What the step keeps of the model, which the next step shares what it can with.
    virtual const StepSnapshots& snapshots() const = 0;
};

// Shows the tab where an action happened; the tab strip's handler runs only
// when another tab showed.
void showActionTab(MainForm& form, int tab);

// Reads a side that a command wrote: 0 Side A, 1 Side B; any other number
// fails the reading.
int readSide(RecordReader& in);

// Reads a command that write() wrote, sharing what it can with the step
// before it; none when the bytes hold none.
std::unique_ptr<UndoCommand> readUndoCommand(RecordReader& in, const StepSnapshots* previous);

}  // namespace haldrim
