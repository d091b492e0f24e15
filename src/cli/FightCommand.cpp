#include <ostream>

#include "form/MainForm.h"

#include "battle/Simulation.h"
#include "cli/BatchRun.h"
#include "cli/BattleFileRun.h"
#include "cli/CommandSpec.h"
#include "cli/FightReport.h"
#include "cli/TerminalText.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr int kSideTabs[] = {kTabSideA, kTabSideB};

// Both files are written beside the old ones before either replaces its
// file, so that a failure or a signal until then leaves both as they were
// and the two files never tell of different battles.
Result<> saveBoth(BatchRun& batch, const CommandOptions& options, std::ostream& out) {
    ReplacementBatch together;
    for (int side = 0; side < 2; ++side) {
        if (!batch.saveArmy(kSideTabs[side], options.armyFiles[side])) {
            return Failure{0, "not saved, since " + terminalText(options.armyFiles[side]) + " could not be",
                           options.armyFiles[1 - side]};
        }
    }
    if (Result<> committed = together.commit(); !committed) {
        return committed;
    }
    if (!options.json) {
        for (int side = 0; side < 2; ++side) {
            out << "Saved " << terminalText(batch.form().armies.SideArmy[side].ArmyName) << " to "
                << terminalText(options.armyFiles[side]) << '\n';
        }
    }
    return {};
}

// Fights one battle from the loaded armies, as the simulation fights one,
// and writes its record. With --apply both sides' losses are applied first
// and both armies saved back to their files, both or neither.
Result<RunEnd> runFight(const CommandContext& context) {
    BatchRun& batch = context.batch;
    const CommandOptions& options = context.options;
    batch.clickTab(kTabCombat);
    BattleRecord record = fightRecordedBattle(batch.form());
    if (options.apply) {
        for (int side = 0; side < 2; ++side) {
            batch.applyCasualties(side);
            record.sides[side].applied = true;
        }
    }
    options.json ? writeFightJson(context.out, record) : writeFightText(context.out, record);
    if (options.apply && context.battle != nullptr) {
        if (Result<> saved =
                saveIntoBattle(batch, *context.battle, record, options.swap, *options.battleFile);
            !saved) {
            return saved.failure();
        }
        if (!options.json) {
            const Armies& armies = batch.form().armies;
            context.out << "Saved " << terminalText(armies.SideArmy[0].ArmyName) << " and "
                        << terminalText(armies.SideArmy[1].ArmyName) << " to "
                        << terminalText(*options.battleFile) << '\n';
        }
    } else if (options.apply) {
        if (Result<> saved = saveBoth(batch, options, context.out); !saved) {
            return saved.failure();
        }
    }
    return RunEnd::Done;
}

}  // namespace

extern const CommandSpec kFightCommand{
    "fight",
    "A.Army B.Army [--seed S] [--catalogue PATH] [--json] [--apply]",
    "fights one battle exactly as \"Simulate N Battles\" fights each of\n"
    "its battles (\"Roll All\", then the victor's second roll after a\n"
    "natural one or twenty) and prints it: both armies, each side's die +\n"
    "total = result, the winner and margin, the outcome, the loser's\n"
    "casualties, the victor's roll (die and bonus, the natural die and\n"
    "the second roll), the victor's share and casualties, and each\n"
    "unit's losses out of what it had. With the same seed it fights the\n"
    "battle that simulate -n 1 fights.",
    ArmyFiles::Two,
    optionSet({Option::Seed, Option::Catalogue, Option::Json, Option::Apply}),
    nullptr,
    runFight,
};

}  // namespace haldrim
