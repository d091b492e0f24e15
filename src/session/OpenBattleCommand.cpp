#include "session/OpenBattleCommand.h"

#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "battle/BattleLog.h"
#include "battle/SwapSides.h"

namespace haldrim {

OpenBattleCommand::OpenBattleCommand(StepSnapshots snapshots) : m_snapshots(std::move(snapshots)) {}

std::string OpenBattleCommand::name() const {
    return std::string(kKind);
}

void OpenBattleCommand::undo(MainForm& form, BattleLog& log) {
    m_snapshots.undo(
        form, [&form](const auto&, const auto&, const ModelSnapshot& values) { carryOutPart(form, values); });
    log.closeBattle();
}

void OpenBattleCommand::redo(MainForm& form, BattleLog& log) {
    m_snapshots.redo(
        form, [&form](const auto&, const auto&, const ModelSnapshot& values) { carryOutPart(form, values); });
    log.closeBattle();
}

// Both armies and the battle are the open's part.
void OpenBattleCommand::carryOutPart(MainForm& form, const ModelSnapshot& values) {
    placeArmies(form, values.armies.SideArmy[0], values.armies.SideArmy[1]);
    restoreBattle(form, values.combat);
}

void OpenBattleCommand::write(RecordWriter& out) const {
    out.text(kKind);
    m_snapshots.write(out);
}

std::unique_ptr<UndoCommand> OpenBattleCommand::read(RecordReader& in, const StepSnapshots* previous) {
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<OpenBattleCommand>(std::move(snapshots));
}

}  // namespace haldrim
