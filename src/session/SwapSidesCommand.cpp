#include "session/SwapSidesCommand.h"

#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "battle/BattleLog.h"
#include "battle/SwapSides.h"
#include "core/TextLookup.h"

namespace haldrim {

SwapSidesCommand::SwapSidesCommand(StepSnapshots snapshots) : m_snapshots(std::move(snapshots)) {}

std::string SwapSidesCommand::name() const {
    return lookUpText(textContext::kStep, kKind);
}

void SwapSidesCommand::undo(MainForm& form, BattleLog& log) {
    m_snapshots.undo(
        form, [&form](const auto&, const auto&, const ModelSnapshot& values) { carryOutPart(form, values); });
    log.closeBattle();
}

void SwapSidesCommand::redo(MainForm& form, BattleLog& log) {
    m_snapshots.redo(
        form, [&form](const auto&, const auto&, const ModelSnapshot& values) { carryOutPart(form, values); });
    log.closeBattle();
}

// Whatever was done to the armies since stays with them: a swap of the
// armies as they are now is the swap's part, with the battle values holds.
void SwapSidesCommand::carryOutPart(MainForm& form, const ModelSnapshot& values) {
    exchangeArmies(form);
    restoreBattle(form, values.combat);
}

void SwapSidesCommand::write(RecordWriter& out) const {
    out.text(kKind);
    m_snapshots.write(out);
}

std::unique_ptr<UndoCommand> SwapSidesCommand::read(RecordReader& in, const StepSnapshots* previous) {
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<SwapSidesCommand>(std::move(snapshots));
}

}  // namespace haldrim
