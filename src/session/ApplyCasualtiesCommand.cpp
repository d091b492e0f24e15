#include "session/ApplyCasualtiesCommand.h"

#include <cstdint>
#include <utility>

#include "form/MainForm.h"

#include "battle/ApplyCasualties.h"
#include "battle/BattleLog.h"
#include "battle/CombatTab.h"

namespace haldrim {

namespace {

constexpr char kName[] = "Apply Casualties to ";

}  // namespace

ApplyCasualtiesCommand::ApplyCasualtiesCommand(int side, std::optional<std::size_t> battle,
                                               StepSnapshots snapshots)
    : m_side(side), m_battle(battle), m_snapshots(std::move(snapshots)) {}

std::string ApplyCasualtiesCommand::name() const {
    return kName + std::string(kSideNames[static_cast<std::size_t>(m_side)]);
}

void ApplyCasualtiesCommand::undo(MainForm& form, BattleLog& log) {
    m_snapshots.undo(form, [this, &form](const auto&... snapshots) { carryOutPart(form, snapshots...); });
    if (m_battle) {
        log.setApplied(*m_battle, m_side, false);
    }
}

void ApplyCasualtiesCommand::redo(MainForm& form, BattleLog& log) {
    m_snapshots.redo(form, [this, &form](const auto&... snapshots) { carryOutPart(form, snapshots...); });
    if (m_battle) {
        log.setApplied(*m_battle, m_side, true);
    }
}

void ApplyCasualtiesCommand::carryOutPart(MainForm& form, const ModelSnapshot& from, const ModelSnapshot& to,
                                          const ModelSnapshot& values) const {
    showActionTab(form, kTabCombat);
    const auto side = static_cast<std::size_t>(m_side);
    // Only the rows that had losses: a row edited since keeps its count.
    const ArmyRecord& was = from.armies.SideArmy[side];
    const ArmyRecord& counts = to.armies.SideArmy[side];
    const ArmyRecord& source = values.armies.SideArmy[side];
    ArmyRecord& slot = form.armies.SideArmy[side];
    for (int k = 0; k < kUnitRows; ++k) {
        if (was.UnitNum[k] != counts.UnitNum[k]) {
            slot.UnitNum[k] = source.UnitNum[k];
        }
    }
    rateAfterLosses(form, m_side);
}

void ApplyCasualtiesCommand::write(RecordWriter& out) const {
    out.text(kKind);
    out.number(m_side);
    out.number(m_battle ? static_cast<std::int64_t>(*m_battle) : -1);
    m_snapshots.write(out);
}

std::unique_ptr<UndoCommand> ApplyCasualtiesCommand::read(RecordReader& in, const StepSnapshots* previous) {
    const int side = readSide(in);
    const std::int64_t battle = in.number();
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<ApplyCasualtiesCommand>(
        side, battle < 0 ? std::nullopt : std::optional<std::size_t>(battle), std::move(snapshots));
}

}  // namespace haldrim
