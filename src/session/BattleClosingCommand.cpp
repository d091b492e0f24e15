/*
 * Undo and redo hand the snapshots a callback that passes only the values on to the kind's
 * carryOutPart, and close the log's battle afterwards, whichever way the form was put back.
 */
#include "session/BattleClosingCommand.h"

#include <utility>

#include "battle/BattleLog.h"

namespace haldrim {

BattleClosingCommand::BattleClosingCommand(StepSnapshots snapshots) : m_snapshots(std::move(snapshots)) {}

void BattleClosingCommand::undo(MainForm& form, BattleLog& log) {
    m_snapshots.undo(form, [this, &form](const auto&, const auto&, const ModelSnapshot& values) {
        carryOutPart(form, values);
    });
    log.closeBattle();
}

void BattleClosingCommand::redo(MainForm& form, BattleLog& log) {
    m_snapshots.redo(form, [this, &form](const auto&, const auto&, const ModelSnapshot& values) {
        carryOutPart(form, values);
    });
    log.closeBattle();
}

}  // namespace haldrim
