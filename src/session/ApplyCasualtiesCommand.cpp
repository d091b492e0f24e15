/*
 * Takes one side's casualties back or applies them again, and carries the step to and from a
 * record. Undo and redo first let the snapshots change the form, with carryOutPart as the way to
 * change only this step's rows, and then set the mark in the battle log if the step belongs to a
 * logged battle. write and read mirror each other field by field, so a change to one needs the
 * same change in the other.
 */
#include "session/ApplyCasualtiesCommand.h"

#include <cstdint>
#include <utility>

#include "form/MainForm.h"

#include "battle/ApplyCasualties.h"
#include "battle/BattleLog.h"
#include "battle/CombatTab.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kName[] = "Apply Casualties to %1";

// readBattleSide takes the fields in exactly this order.
void writeSide(RecordWriter& out, const BattleSideRecord& side) {
    out.text(side.total);
    out.number(side.result);
    out.number(side.die ? 1 : 0);
    // A missing die is written as 0, so the number of fields stays the same; the flag before it
    // tells no die from a die of 0.
    out.number(side.die.value_or(0));
    for (int k = 0; k < kUnitRows; ++k) {
        out.number(side.had[static_cast<std::size_t>(k)]);
        out.number(side.losses[static_cast<std::size_t>(k)]);
    }
}

BattleSideRecord readBattleSide(RecordReader& in) {
    BattleSideRecord side;
    side.total = in.text();
    side.result = static_cast<std::int32_t>(in.number());
    const bool rolled = in.number() != 0;
    const auto die = static_cast<std::int32_t>(in.number());
    if (rolled) {
        side.die = die;
    }
    for (int k = 0; k < kUnitRows; ++k) {
        side.had[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(in.number());
        side.losses[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(in.number());
    }
    // The mark is not in the record: this command holds only a side that was applied.
    side.applied = true;
    return side;
}

}  // namespace

ApplyCasualtiesCommand::ApplyCasualtiesCommand(int side, std::optional<std::size_t> battle,
                                               BattleSideRecord applied, StepSnapshots snapshots)
    : m_side(side), m_battle(battle), m_applied(std::move(applied)), m_snapshots(std::move(snapshots)) {}

std::string ApplyCasualtiesCommand::name() const {
    return lookUpComposed(textContext::kStep, kName, {shownSideName(m_side)});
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
        // Redo puts back the whole side, not just the mark, so the log again shows the losses that
        // this step takes off.
        log.putBackApplied(*m_battle, m_side, m_applied);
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
        // The two snapshots only tell which rows the step changed, whichever way it runs; the
        // count itself comes from values. If row 1 went from 100 to 90 and row 2 stayed 50, row 1
        // is set and row 2 is left alone.
        if (was.UnitNum[k] != counts.UnitNum[k]) {
            slot.UnitNum[k] = source.UnitNum[k];
        }
    }
    // Comes after the rows are set, since the rating has to follow the new counts.
    rateAfterLosses(form, m_side);
}

void ApplyCasualtiesCommand::write(RecordWriter& out) const {
    out.text(kKind);
    out.number(m_side);
    // -1 stands for no logged battle, and then no side follows; read relies on the same sign to
    // know whether to expect one.
    out.number(m_battle ? static_cast<std::int64_t>(*m_battle) : -1);
    if (m_battle) {
        writeSide(out, m_applied);
    }
    m_snapshots.write(out);
}

std::unique_ptr<UndoCommand> ApplyCasualtiesCommand::read(RecordReader& in, const StepSnapshots* previous) {
    const int side = readSide(in);
    const std::int64_t battle = in.number();
    BattleSideRecord applied = battle < 0 ? BattleSideRecord{} : readBattleSide(in);
    StepSnapshots snapshots = StepSnapshots::read(in, previous);
    // One check after the last field covers all reads before it; values from a failed read are
    // dropped with the nullptr.
    if (in.failed()) {
        return nullptr;
    }
    return std::make_unique<ApplyCasualtiesCommand>(
        side, battle < 0 ? std::nullopt : std::optional<std::size_t>(battle), std::move(applied),
        std::move(snapshots));
}

}  // namespace haldrim
