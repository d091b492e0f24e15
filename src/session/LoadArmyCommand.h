#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "session/UndoCommand.h"

namespace haldrim {

// Load on a side's tab. Taken back alone, it puts back the army the load
// replaced, facing the other side as it is now, and shows its tab, which
// rates both armies again; the other army keeps what was done to it since.
class LoadArmyCommand : public UndoCommand {
public:
    static constexpr std::string_view kKind = "Load";

    // side: 0 Side A, 1 Side B.
    LoadArmyCommand(int side, StepSnapshots snapshots);

    std::string name() const override;
    void undo(MainForm& form, BattleLog& log) override;
    void redo(MainForm& form, BattleLog& log) override;
    void write(RecordWriter& out) const override;
    const StepSnapshots& snapshots() const override { return m_snapshots; }

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    void carryOutPart(MainForm& form, const ModelSnapshot& values) const;

    int m_side;
    StepSnapshots m_snapshots;
};

}  // namespace haldrim
