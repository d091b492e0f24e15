#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "session/UndoCommand.h"

namespace haldrim {

// Open Battle: both armies and the combat tab from a battle file. Taken back
// alone, it puts back both armies the open replaced, each rated afresh, and
// the battle the combat tab showed before it; Redo then puts back the armies
// and the battle it held at the Undo. The log keeps the file's entries
// either way, as it keeps a load's, and no logged battle stays open.
class OpenBattleCommand : public UndoCommand {
public:
    static constexpr std::string_view kKind = "Open Battle";

    explicit OpenBattleCommand(StepSnapshots snapshots);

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
