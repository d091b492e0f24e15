/*
 * Opens and saves battle files for the user. Opening reads the file, decodes both armies and ticks
 * their rows on the catalogue in use, all without changing the form; only when that has succeeded
 * does the journal put the battle in place. Rows the catalogue lacks, and the seed, are set aside
 * in the program, and a save adds them to what it gathers from the form. The dialog versions only
 * find a path and hand it on. Failures to read or write are both shown to the user and returned.
 */
#include "session/BattleFileActions.h"

#include <algorithm>
#include <utility>

#include "form/MainForm.h"
#include "session/Program.h"

#include "army/EditingCycle.h"
#include "battle/CombatTab.h"
#include "core/ProgramTitle.h"
#include "core/TextLookup.h"
#include "files/ArmyFileCodec.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kMissingRows[] =
    "The catalogue in use has no rows named as these rows the battle's armies tick; they are kept for the "
    "next save of the battle: %1.";
constexpr char kDamaged[] = "The battle file is damaged: ";
constexpr char kArmyDoesNotRead[] = "'s army does not read.";
constexpr char kCombatDoesNotFit[] =
    "The battle file is damaged: its combat tab does not fit this version of Haldrim.";
constexpr char kOpenTitle[] = "Open Battle";
constexpr char kSaveTitle[] = "Save Battle As";
const std::string kBattleFilter = titled("", " Battles (*.hbattle)|*.hbattle|All Files|*.*");
// The path must exist and the file must exist; ask before replacing one.
constexpr std::uint32_t kOpenFlags = 0x1804;
constexpr std::uint32_t kSaveFlags = 0x806;

void tell(MainForm& form, const std::string& text, const char* title) {
    form.dialogs.messageBox({text, title, MessageButtons::Ok, MessageIcon::Exclamation});
}

// Hands the failure back after showing it, so that a caller can tell and return in one statement.
Failure told(MainForm& form, Failure failure, const char* title) {
    const std::string about = failure.about.empty() ? "" : failure.about + ": ";
    tell(form, about + failure.description, title);
    return failure;
}

std::optional<std::string> askForBattle(MainForm& form, FileDialogKind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = kind == FileDialogKind::Open ? kOpenTitle : kSaveTitle;
    request.filter = kBattleFilter;
    request.defaultExtension = std::string(kBattleFileExtension);
    request.flags = kind == FileDialogKind::Open ? kOpenFlags : kSaveFlags;
    return form.dialogs.fileDialog(request);
}

}  // namespace

// Names keep the order in which they first appear: Pikes, Bows, Pikes is listed as "Pikes",
// "Bows".
std::string missingRowsMessage(const std::vector<TickedRow>& missing) {
    // Both armies may tick a row; it is named once.
    std::vector<std::string> names;
    for (const TickedRow& row : missing) {
        if (std::ranges::find(names, row.name) == names.end()) {
            names.push_back(row.name);
        }
    }
    std::string quoted;
    for (std::size_t i = 0; i < names.size(); ++i) {
        quoted += (i == 0 ? "\"" : ", \"") + names[i] + "\"";
    }
    return lookUpComposed(textContext::kMessage, kMissingRows, {quoted});
}

// Takes the form as const and builds its result apart, so a failure on the second army leaves
// nothing half opened.
Result<BattleToOpen> battleToOpen(const MainForm& form, const BattleFile& battle) {
    if (!fitsCombatTab(battle.combat, form)) {
        return Failure(0, kCombatDoesNotFit);
    }
    BattleToOpen opened;
    for (std::size_t side = 0; side < 2; ++side) {
        const StoredArmy& stored = battle.armies[side];
        DecodedArmy decoded = decodeArmy(stored.bytes);
        if (!decoded.complete) {
            return Failure(0, kDamaged + std::string(kSideNames[side]) + kArmyDoesNotRead);
        }
        MappedArmy mapped = mappedOnto(form, std::move(decoded.army), stored.catalogueRows);
        opened.armies[side] = std::move(mapped.army);
        opened.missing[side] = std::move(mapped.missing);
    }
    return opened;
}

BattleFile battleFileOf(const Program& program, const BattleFileExtras& extras) {
    const MainForm& form = program.form();
    BattleFile battle{{}, combatState(form), program.journal().log().entries(), extras.seed};
    for (std::size_t side = 0; side < 2; ++side) {
        const ArmyRecord army = sideArmyNow(form, static_cast<int>(side));
        StoredArmy& stored = battle.armies[side];
        stored.name = army.ArmyName;
        stored.bytes = encodeArmy(army).bytes;
        stored.catalogueRows = tickedRows(form, army);
        for (const BattleFileExtras::KeptRows& kept : extras.kept) {
            // Matching is by the army's name, not its side, so kept rows still reach their army
            // when the two have changed sides since the battle was opened.
            if (kept.armyName == army.ArmyName) {
                stored.catalogueRows.insert(stored.catalogueRows.end(), kept.rows.begin(), kept.rows.end());
            }
        }
    }
    return battle;
}

Result<> openBattleFile(Program& program, const std::string& path) {
    MainForm& form = program.form();
    Result<BattleFile> read = readBattleFileAt(path);
    if (!read) {
        return told(form, read.failure(), kOpenTitle);
    }
    const BattleFile& battle = read.value();
    Result<BattleToOpen> opened = battleToOpen(form, battle);
    if (!opened) {
        // battleToOpen knows no path, so it is added here; the failure from readBattleFileAt above
        // already names it.
        return told(form, Failure(0, opened.failure().description, path), kOpenTitle);
    }
    const BattleToOpen& to = opened.value();
    BattleFileExtras extras{{}, battle.seed};
    std::vector<TickedRow> missing;
    for (std::size_t side = 0; side < 2; ++side) {
        if (!to.missing[side].empty()) {
            extras.kept.push_back({to.armies[side].ArmyName, to.missing[side]});
            missing.insert(missing.end(), to.missing[side].begin(), to.missing[side].end());
        }
    }
    // The checks that can refuse the file lie above this line; from here on the form, log and
    // history change, so a new check belongs before it.
    program.journal().openBattle(to.armies, battle.combat, battle.log);
    // Set even when no rows are missing and there is no seed, so that nothing kept from an earlier
    // battle gets into the next save.
    program.setBattleFileExtras(std::move(extras));
    program.onBattleFileUsed.tell(path);
    // Missing rows are no failure: the battle is open by now, and the message only reports them.
    if (!missing.empty()) {
        tell(form, missingRowsMessage(missing), kOpenTitle);
    }
    return {};
}

// The whole text is built before the file is replaced. The extras stay with the program, so a
// second save carries the kept rows too.
Result<> saveBattleFile(Program& program, const std::string& path) {
    const BattleFile battle = battleFileOf(program, program.battleFileExtras());
    if (Result<> written = replaceFileContents(path, battleFileText(battle)); !written) {
        return told(program.form(), written.failure(), kSaveTitle);
    }
    program.onBattleFileUsed.tell(path);
    return {};
}

// No path means the dialog gave none; that is returned as cancelled, with no message shown.
Result<> openBattleChosen(Program& program) {
    const std::optional<std::string> path = askForBattle(program.form(), FileDialogKind::Open);
    if (!path) {
        return Failure::cancelled();
    }
    return openBattleFile(program, *path);
}

Result<> saveBattleChosen(Program& program) {
    const std::optional<std::string> path = askForBattle(program.form(), FileDialogKind::Save);
    if (!path) {
        return Failure::cancelled();
    }
    return saveBattleFile(program, *path);
}

}  // namespace haldrim
