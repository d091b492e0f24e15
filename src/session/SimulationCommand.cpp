/*
 * Makes a finished simulation a step that Undo and Redo can handle, keeping only the number of
 * battles beside the snapshots its base class holds. write() puts down the kind, the count and the
 * snapshots; readUndoCommand takes the kind off first to find read(), which takes the rest in the
 * same order.
 */
#include "session/SimulationCommand.h"

#include <limits>
#include <utility>

#include "form/CombatState.h"
#include "form/MainForm.h"

#include "core/NumberText.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kBattles[] = "Simulate %1 Battles";
constexpr char kOneBattle[] = "Simulate 1 Battle";

}  // namespace

SimulationCommand::SimulationCommand(std::int32_t battles, StepSnapshots snapshots)
    : BattleClosingCommand(std::move(snapshots)), m_battles(battles) {}

std::string SimulationCommand::name() const {
    // The plural text takes any other count, so 0 gives "Simulate 0 Battles".
    if (m_battles == 1) {
        return lookUpText(textContext::kStep, kOneBattle);
    }
    return lookUpComposed(textContext::kStep, kBattles, {decimalText(m_battles)});
}

// The whole battle is the simulation's part: it gets the battle values holds.
void SimulationCommand::carryOutPart(MainForm& form, const ModelSnapshot& values) const {
    showActionTab(form, kTabCombat);
    // The armies' rows belong to the armies, which may have changed since.
    restoreBattle(form, values.combat);
}

void SimulationCommand::write(RecordWriter& out) const {
    out.text(kKind);
    out.number(m_battles);
    writeSnapshots(out);
}

std::unique_ptr<UndoCommand> SimulationCommand::read(RecordReader& in, const StepSnapshots* previous) {
    const std::int64_t battles = in.number();
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    // The count is still 64 bits wide here, so 2147483648 fails the reading instead of turning
    // negative in the cast below.
    if (battles < 0 || battles > std::numeric_limits<std::int32_t>::max()) {
        in.fail();
    }
    // Catches a bad count and snapshots that could not be read alike.
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<SimulationCommand>(static_cast<std::int32_t>(battles), std::move(snapshots));
}

}  // namespace haldrim
