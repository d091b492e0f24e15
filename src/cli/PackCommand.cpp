/*
 * Packs two army files and the state of the combat tab into one battle file. The option check
 * comes first, as the run dereferences the output path untested. The army bytes are read afresh
 * from their files, while names, catalogue and combat state come from the loaded form.
 */
#include <ostream>
#include <string>

#include "form/MainForm.h"
#include "session/BattleFile.h"
#include "session/StoredArmy.h"

#include "cli/BatchRun.h"
#include "cli/CommandSpec.h"
#include "cli/TerminalText.h"
#include "core/FileReading.h"
#include "files/ArmyFileCodec.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kNoOutput[] = "pack needs the battle file to write: -o BATTLE.hbattle";
constexpr char kNotBattleName[] = "the battle file's name must end in .hbattle";

// Presence is tested before the ending, which needs a path to look at.
Result<> checkPack(const CommandOptions& options) {
    if (!options.output) {
        return Failure(0, kNoOutput);
    }
    if (!isBattleFilePath(*options.output)) {
        return Failure(0, kNotBattleName);
    }
    return {};
}

// Each army exactly as its file holds it, with the rows of the catalogue in
// use that it ticks; the combat tab as the loads left it, no log.
Result<RunEnd> pack(const CommandContext& context) {
    const CommandOptions& options = context.options;
    const MainForm& form = context.batch.form();
    BattleFile battle{{}, combatState(form), {}, options.seed};
    for (std::size_t side = 0; side < 2; ++side) {
        // A failure on either army returns before the output is touched.
        Result<std::string> bytes = readFileContents(options.armyFiles[side], kLongestArmyFile);
        if (!bytes) {
            return bytes.failure();
        }
        StoredArmy& stored = battle.armies[side];
        stored.name = form.armies.SideArmy[side].ArmyName;
        stored.bytes = std::move(bytes).value();
        // Decodes the stored copy, since bytes has been moved from; the rows thus match exactly
        // what the battle file will hold.
        stored.catalogueRows = tickedRows(form, decodeArmy(stored.bytes).army);
    }
    // Written in one go once both armies are in; "Saved" is printed only if this succeeds.
    if (Result<> written = replaceFileContents(*options.output, battleFileText(battle)); !written) {
        return written.failure();
    }
    context.out << "Saved " << terminalText(battle.armies[0].name) << " and "
                << terminalText(battle.armies[1].name) << " to " << terminalText(*options.output) << '\n';
    return RunEnd::Done;
}

}  // namespace

// TwoOnly because pack reads both entries of armyFiles and cannot start from a battle file.
extern const CommandSpec kPackCommand{
    "pack",
    "A.Army B.Army -o BATTLE.hbattle [--catalogue PATH] [--seed S]",
    "writes one battle file that holds both armies exactly as their files\n"
    "hold them, the catalogue rows each ticks by name and value, the combat\n"
    "tab and the seed, if one is given, that commands on it then fight with.",
    ArmyFiles::TwoOnly,
    optionSet({Option::Output, Option::Catalogue, Option::Seed}),
    checkPack,
    pack,
};

}  // namespace haldrim
