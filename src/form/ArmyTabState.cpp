/*
 * Turns the army tab into a value and back. Taking packs the states of the frame's stateful
 * controls together with a section of catalogue rows; restoring puts the controls back first, then
 * the rows.
 */
#include "form/ArmyTabState.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace haldrim {

namespace {

std::size_t miscRows(const MainForm& form) {
    // A row needs both its check and its combo box, so 5 checks and 4 combo boxes give 4 rows.
    return std::min(form.chkMisc.size(), form.cmbMisc.size());
}

}  // namespace

ArmyTabState armyTabState(const MainForm& form) {
    return {takeStates<MiscRowState>(
        form.statefulIn(form.FrameArmy), {miscRows(form)},
        [&form](std::type_identity<MiscRowState> /*type*/, std::size_t i) {
            const CheckBox& check = *form.chkMisc[i];
            return MiscRowState{check.state(), check.bold(), form.cmbMisc[i]->state()};
        })};
}

void restoreArmyTabState(MainForm& form, const ArmyTabState& state) {
    restoreStates(form.statefulIn(form.FrameArmy), state.controls);
    const auto misc = state.controls.get<MiscRowState>();
    const std::size_t rows = std::min(miscRows(form), misc.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const MiscRowState& row = misc[i];
        CheckBox& check = *form.chkMisc[i];
        check.restore(row.check);
        // setBold notifies even for an equal value, so the comparison keeps unchanged rows silent.
        if (check.bold() != row.bold) {
            check.setBold(row.bold);
        }
        form.cmbMisc[i]->restore(row.combo);
    }
}

}  // namespace haldrim
