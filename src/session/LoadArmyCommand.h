#pragma once

#include <string>

#include "session/UndoCommand.h"

namespace haldrim {

// Load on a side's tab. Taken back alone, it puts back the army the load
// replaced, facing the other side as it is now, and shows its tab, which
// rates both armies again; the other army keeps what was done to it since.
class LoadArmyCommand : public UndoCommand {
public:
    // side: 0 Side A, 1 Side B.
    LoadArmyCommand(int side, StepSnapshots snapshots);

    std::string name() const override;
    void undo(MainForm& form, BattleLog& log) override;
    void redo(MainForm& form, BattleLog& log) override;
    const StepSnapshots& snapshots() const override { return m_snapshots; }

private:
    void carryOutPart(MainForm& form, const ModelSnapshot& values) const;

    int m_side;
    StepSnapshots m_snapshots;
};

}  // namespace haldrim
