#pragma once

#include "session/StepSnapshots.h"
#include "session/UndoCommand.h"

namespace haldrim {

// A step whose Undo and Redo put a battle back on the combat tab (a
// simulation, a swap of the sides, an opened battle): the battle put back
// need not be the one the log had open, so both leave no logged battle open.
// Each kind says what its part is, carried out when only its part is taken
// back or done again.
class BattleClosingCommand : public UndoCommand {
public:
    explicit BattleClosingCommand(StepSnapshots snapshots);

    void undo(MainForm& form, BattleLog& log) final;
    void redo(MainForm& form, BattleLog& log) final;
    const StepSnapshots& snapshots() const final { return m_snapshots; }

protected:
    // The step's part, with values as the model holds them.
    virtual void carryOutPart(MainForm& form, const ModelSnapshot& values) const = 0;
    // Writes the snapshots, after the kind's own fields.
    void writeSnapshots(RecordWriter& out) const { m_snapshots.write(out); }

private:
    StepSnapshots m_snapshots;
};

}  // namespace haldrim
