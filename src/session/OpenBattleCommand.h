#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "session/BattleClosingCommand.h"

namespace haldrim {

// Open Battle: both armies and the combat tab from a battle file. Taken back
// alone, it puts back both armies the open replaced, each rated afresh, and
// the battle the combat tab showed before it; Redo then puts back the armies
// and the battle it held at the Undo. The log keeps the file's entries
// either way, as it keeps a load's, and no logged battle stays open.
class OpenBattleCommand : public BattleClosingCommand {
public:
    static constexpr std::string_view kKind = "Open Battle";

    explicit OpenBattleCommand(StepSnapshots snapshots);

    std::string name() const override;
    void write(RecordWriter& out) const override;

    // Reads what write() wrote after the kind.
    static std::unique_ptr<UndoCommand> read(RecordReader& in, const StepSnapshots* previous);

private:
    void carryOutPart(MainForm& form, const ModelSnapshot& values) const override;
};

}  // namespace haldrim
