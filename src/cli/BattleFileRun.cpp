/*
 * Moves a battle file's two armies onto a batch run's form and, after a fight, back into the file.
 * openBattleArmies fills the side tabs before a command works on them, and saveIntoBattle reads
 * the form again and replaces the file. Both must be given the same `swapped`, or each army would
 * be stored in the other's place. Rows the catalogue lacks are told when opening and kept when
 * saving, so a smaller catalogue doesn't strip the file.
 */
#include "cli/BattleFileRun.h"

#include <algorithm>
#include <utility>

#include "form/MainForm.h"
#include "session/BattleFileActions.h"

#include "army/ArmyTotal.h"
#include "army/EditingCycle.h"
#include "cli/BatchRun.h"
#include "files/ArmyFileCodec.h"
#include "files/ArmyFileFailures.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr int kSideTabs[] = {kTabSideA, kTabSideB};

// The rows an army of the file ticks that no row of the form's catalogue is named as.
std::vector<TickedRow> rowsNotIn(const MainForm& form, const std::vector<TickedRow>& rows) {
    std::vector<TickedRow> missing;
    // The boxes are counted from 1, so the bound itself is still a row.
    const std::size_t bound = boundMiscRows(form);
    for (const TickedRow& row : rows) {
        bool found = false;
        for (std::size_t at = 1; at <= bound && !found; ++at) {
            found = form.chkMisc[at]->caption() == row.name;
        }
        if (!found) {
            missing.push_back(row);
        }
    }
    return missing;
}

}  // namespace

std::vector<StandInRow> standInCatalogue(const BattleFile& battle) {
    std::vector<StandInRow> rows;
    for (const StoredArmy& army : battle.armies) {
        for (const TickedRow& row : army.catalogueRows) {
            const auto place = static_cast<std::size_t>(row.row);
            // The first army to tick a row number supplies its name and value. With rows 3 and 7
            // ticked by one army and 7 and 9 by the next, the result is 3, 7, 9.
            if (std::ranges::none_of(rows,
                                     [place](const StandInRow& taken) { return taken.place == place; })) {
                rows.push_back({place, row.name, row.value});
            }
        }
    }
    return rows;
}

Result<> openBattleArmies(BatchRun& batch, const BattleFile& battle, bool swapped, const std::string& path) {
    Result<BattleToOpen> opened = battleToOpen(batch.form(), battle);
    if (!opened) {
        return Failure(0, opened.failure().description, path);
    }
    std::vector<TickedRow> missing;
    for (int side = 0; side < 2; ++side) {
        // When swapped, tab 0 takes army 1 and tab 1 takes army 0; the missing rows are picked by
        // the same index.
        const auto from = static_cast<std::size_t>(swapped ? 1 - side : side);
        batch.putArmy(kSideTabs[side], opened.value().armies[from]);
        const std::vector<TickedRow>& left = opened.value().missing[from];
        missing.insert(missing.end(), left.begin(), left.end());
    }
    batch.clickTab(kTabSideA);
    if (!missing.empty()) {
        batch.notice(path, missingRowsMessage(missing));
    }
    return {};
}

Result<> saveIntoBattle(BatchRun& batch, const BattleFile& battle, const BattleRecord& fought, bool swapped,
                        const std::string& path) {
    const MainForm& form = batch.form();
    // The changes go into a copy, so a text too long in the second army returns before anything is
    // written.
    BattleFile updated = battle;
    for (int side = 0; side < 2; ++side) {
        const auto to = static_cast<std::size_t>(swapped ? 1 - side : side);
        const ArmyRecord& army = sideArmyNow(form, side);
        EncodedArmy encoded = encodeArmy(army);
        if (!encoded.tooLongField.empty()) {
            return Failure(0, textTooLong(encoded.tooLongField).description, path);
        }
        StoredArmy& stored = updated.armies[to];
        // Must come before catalogueRows is replaced below, which would lose the rows the form
        // can't show.
        const std::vector<TickedRow> kept = rowsNotIn(form, stored.catalogueRows);
        stored.name = army.ArmyName;
        stored.bytes = std::move(encoded.bytes);
        stored.catalogueRows = tickedRows(form, army);
        stored.catalogueRows.insert(stored.catalogueRows.end(), kept.begin(), kept.end());
    }
    updated.combat = combatState(form);
    // Entries are numbered from 1 by position: after three entries the new one is 4.
    updated.log.push_back({static_cast<std::int32_t>(updated.log.size() + 1), fought});
    return replaceFileContents(path, battleFileText(updated));
}

}  // namespace haldrim
