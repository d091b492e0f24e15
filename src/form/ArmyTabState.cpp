#include "form/ArmyTabState.h"

#include <algorithm>
#include <cstddef>

namespace haldrim {

namespace {

std::size_t miscRows(const MainForm& form) {
    return std::min(form.chkMisc.size(), form.cmbMisc.size());
}

}  // namespace

ArmyTabState armyTabState(const MainForm& form) {
    ArmyTabState state;
    state.controls = takeStates(form.statefulIn(form.FrameArmy));
    state.misc.resize(miscRows(form));
    for (std::size_t i = 0; i < state.misc.size(); ++i) {
        const CheckBox& check = *form.chkMisc[i];
        state.misc[i] = {check.state(), check.bold(), form.cmbMisc[i]->state()};
    }
    return state;
}

void restoreArmyTabState(MainForm& form, const ArmyTabState& state) {
    restoreStates(form.statefulIn(form.FrameArmy), state.controls);
    const std::size_t rows = std::min(miscRows(form), state.misc.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const MiscRowState& row = state.misc[i];
        CheckBox& check = *form.chkMisc[i];
        check.restore(row.check);
        if (check.bold() != row.bold) {
            check.setBold(row.bold);
        }
        form.cmbMisc[i]->restore(row.combo);
    }
}

}  // namespace haldrim
