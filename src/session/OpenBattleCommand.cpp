/*
 * Carries out the opening of a battle file as an undoable step, and writes that step to a record
 * and reads it back.
 */
#include "session/OpenBattleCommand.h"

#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "battle/SwapSides.h"
#include "core/TextLookup.h"

namespace haldrim {

OpenBattleCommand::OpenBattleCommand(StepSnapshots snapshots) : BattleClosingCommand(std::move(snapshots)) {}

std::string OpenBattleCommand::name() const {
    // kKind is both the lookup key for the shown name and the tag in the record, so changing it
    // affects both.
    return lookUpText(textContext::kStep, kKind);
}

// Both armies and the battle are the open's part.
void OpenBattleCommand::carryOutPart(MainForm& form, const ModelSnapshot& values) const {
    placeArmies(form, values.armies.SideArmy[0], values.armies.SideArmy[1]);
    restoreBattle(form, values.combat);
}

void OpenBattleCommand::write(RecordWriter& out) const {
    out.text(kKind);
    writeSnapshots(out);
}

std::unique_ptr<UndoCommand> OpenBattleCommand::read(RecordReader& in, const StepSnapshots* previous) {
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    // A failed read gives no command, so half-read snapshots never reach the form.
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<OpenBattleCommand>(std::move(snapshots));
}

}  // namespace haldrim
