#include "cli/FightCommand.h"

#include <ostream>

#include "battle/Simulation.h"
#include "cli/BatchRun.h"
#include "cli/FightReport.h"
#include "cli/TerminalText.h"
#include "core/MainForm.h"

namespace haldrim {

namespace {

constexpr int kSideTabs[] = {kTabSideA, kTabSideB};

// Side A's file first; once a save fails the other file is left as it was,
// so the two files never tell of different battles.
bool saveBoth(BatchRun& batch, const CommandOptions& options, std::ostream& out, std::ostream& err) {
    for (int side = 0; side < 2; ++side) {
        const std::string& path = options.armyFiles[side];
        if (!batch.saveArmy(kSideTabs[side], path)) {
            if (side == 0) {
                err << "haldrim-cli: " << terminalText(options.armyFiles[1]) << ": not saved, since "
                    << terminalText(options.armyFiles[0]) << " could not be\n";
            }
            return false;
        }
        if (!options.json) {
            out << "Saved " << terminalText(batch.form().armies.SideArmy[side].ArmyName) << " to "
                << terminalText(path) << '\n';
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
