#include "session/SwapSidesCommand.h"

#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "battle/SwapSides.h"
#include "core/TextLookup.h"

namespace haldrim {

SwapSidesCommand::SwapSidesCommand(StepSnapshots snapshots) : BattleClosingCommand(std::move(snapshots)) {}

std::string SwapSidesCommand::name() const {
    return lookUpText(textContext::kStep, kKind);
}

// Whatever was done to the armies since stays with them: a swap of the
// armies as they are now is the swap's part, with the battle values holds.
void SwapSidesCommand::carryOutPart(MainForm& form, const ModelSnapshot& values) const {
    exchangeArmies(form);
    restoreBattle(form, values.combat);
}

void SwapSidesCommand::write(RecordWriter& out) const {
    out.text(kKind);
    writeSnapshots(out);
}

std::unique_ptr<UndoCommand> SwapSidesCommand::read(RecordReader& in, const StepSnapshots* previous) {
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<SwapSidesCommand>(std::move(snapshots));
}

}  // namespace haldrim
