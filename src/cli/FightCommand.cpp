#include "cli/FightCommand.h"

#include <ostream>
#include <system_error>

#include "battle/Simulation.h"
#include "cli/BatchRun.h"
#include "cli/FightReport.h"
#include "cli/TerminalText.h"
#include "core/MainForm.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr int kSideTabs[] = {kTabSideA, kTabSideB};

// Both files are written beside the old ones before either replaces its
// file, so that a failure or a signal until then leaves both as they were
// and the two files never tell of different battles.
bool saveBoth(BatchRun& batch, const CommandOptions& options, std::ostream& out, std::ostream& err) {
    ReplacementBatch together;
    for (int side = 0; side < 2; ++side) {
        if (!batch.saveArmy(kSideTabs[side], options.armyFiles[side])) {
            err << "haldrim-cli: " << terminalText(options.armyFiles[1 - side]) << ": not saved, since "
                << terminalText(options.armyFiles[side]) << " could not be\n";
            return false;
        }
    }
    std::string failedPath;
    if (const int error = together.commit(failedPath); error != 0) {
        err << "haldrim-cli: " << terminalText(failedPath) << ": " << std::generic_category().message(error)
            << '\n';
        return false;
    }
    if (!options.json) {
        for (int side = 0; side < 2; ++side) {
            out << "Saved " << terminalText(batch.form().armies.SideArmy[side].ArmyName) << " to "
                << terminalText(options.armyFiles[side]) << '\n';
        }
    }
    return true;
}

}  // namespace

bool runFight(BatchRun& batch, const CommandOptions& options, std::ostream& out, std::ostream& err) {
    batch.clickTab(kTabCombat);
    BattleRecord record = fightRecordedBattle(batch.form());
    if (options.apply) {
        for (int side = 0; side < 2; ++side) {
            batch.applyCasualties(side);
            record.sides[side].applied = true;
        }
    }
    options.json ? writeFightJson(out, record) : writeFightText(out, record);
    return !options.apply || saveBoth(batch, options, out, err);
}

}  // namespace haldrim
