#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "session/BattleClosingCommand.h"

namespace haldrim {

// Swap Sides. Taken back alone, it swaps the armies as they are now back,
// each rated afresh, and puts back the battle the swap cleared; Redo then
// swaps them again and puts back the battle the combat tab showed at the
// Undo. Undone or redone, it leaves no logged battle open.
class SwapSidesCommand : public BattleClosingCommand {
public:
    static constexpr std::string_view kKind = "Swap Sides";

    explicit SwapSidesCommand(StepSnapshots snapshots);

    std::string name() const override;
    void write(RecordWriter& out) const override;

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    void carryOutPart(MainForm& form, const ModelSnapshot& values) const override;
};

}  // namespace haldrim
