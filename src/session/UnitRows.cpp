/*
 * Turns the fixed unit slots of the two armies into the titles, names and rows that tables of
 * units show, leaving out empty slots. A row's place in the result is therefore not its slot
 * number.
 */
#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "core/NumberText.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kUnitRow[] = "Unit row %1";

}  // namespace

std::string sideTitle(int side, const ArmyRecord& army) {
    std::string title = shownSideName(side);
    if (!army.ArmyName.empty()) {
        title += " (" + army.ArmyName + ")";
    }
    return title;
}

// A name with no soldiers is enough, and so is a count without a name; a negative count passes
// too.
bool unitRowInUse(const ArmyRecord& army, int row) {
    return !army.UnitType[row].empty() || army.UnitNum[row] != 0;
}

std::string unitName(const ArmyRecord& army, int row) {
    return army.UnitType[row].empty() ? lookUpComposed(textContext::kReport, kUnitRow, {decimalText(row + 1)})
                                      : army.UnitType[row];
}

std::vector<UnitFigureRow> unitFigureRows(const Armies& armies,
                                          const std::array<std::array<double, kUnitRows>, 2>& figures) {
    std::vector<UnitFigureRow> rows;
    for (int side = 0; side < 2; ++side) {
        const ArmyRecord& army = armies.SideArmy[side];
        for (int row = 0; row < kUnitRows; ++row) {
            // figures is read with the army's own slot index, so skipped slots do not shift the
            // figures of later ones.
            if (unitRowInUse(army, row)) {
                rows.push_back({side, unitName(army, row), army.UnitNum[row], figures[side][row]});
            }
        }
    }
    return rows;
}

}  // namespace haldrim
