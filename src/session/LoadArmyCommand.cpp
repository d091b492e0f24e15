#include "session/LoadArmyCommand.h"

#include <cstddef>
#include <utility>

#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kName[] = "Load %1";

}  // namespace

LoadArmyCommand::LoadArmyCommand(int side, StepSnapshots snapshots)
    : m_side(side), m_snapshots(std::move(snapshots)) {}

std::string LoadArmyCommand::name() const {
    return lookUpComposed(textContext::kStep, kName, {shownSideName(m_side)});
}

void LoadArmyCommand::undo(MainForm& form, BattleLog& /*log*/) {
    m_snapshots.undo(form, [this, &form](const auto&, const auto&, const ModelSnapshot& values) {
        carryOutPart(form, values);
    });
}

void LoadArmyCommand::redo(MainForm& form, BattleLog& /*log*/) {
    m_snapshots.redo(form, [this, &form](const auto&, const auto&, const ModelSnapshot& values) {
        carryOutPart(form, values);
    });
}

// The whole army is the load's part: it gets the army values holds.
void LoadArmyCommand::carryOutPart(MainForm& form, const ModelSnapshot& values) const {
    const auto side = static_cast<std::size_t>(m_side);
    ArmyRecord& slot = form.armies.SideArmy[side];
    slot = values.armies.SideArmy[side];
    // As a load does: the army faces the other side as it is now, and its
    // tab rates both again.
    slot.OtherLevel = form.armies.SideArmy[1 - side].AvgLevel;
    form.TabStrip.select(kTabSideA + m_side);
}

void LoadArmyCommand::write(RecordWriter& out) const {
    out.text(kKind);
    out.number(m_side);
    m_snapshots.write(out);
}

std::unique_ptr<UndoCommand> LoadArmyCommand::read(RecordReader& in, const StepSnapshots* previous) {
    const int side = readSide(in);
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<LoadArmyCommand>(side, std::move(snapshots));
}

}  // namespace haldrim
