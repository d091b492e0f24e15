#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "session/UndoCommand.h"

namespace haldrim {

// Swap Sides. Taken back alone, it swaps the armies as they are now back,
// each rated afresh, and puts back the battle the swap cleared; Redo then
// swaps them again and puts back the battle the combat tab showed at the
// Undo. Undone or redone, it leaves no logged battle open.
class SwapSidesCommand : public UndoCommand {
public:
    static constexpr std::string_view kKind = "Swap Sides";

    explicit SwapSidesCommand(StepSnapshots snapshots);

    std::string name() const override;
    void undo(MainForm& form, BattleLog& log) override;
    void redo(MainForm& form, BattleLog& log) override;
    void write(RecordWriter& out) const override;
    const StepSnapshots& snapshots() const override { return m_snapshots; }

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    static void carryOutPart(MainForm& form, const ModelSnapshot& values);

    StepSnapshots m_snapshots;
};

}  // namespace haldrim
