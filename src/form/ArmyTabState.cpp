#include "form/ArmyTabState.h"

#include <algorithm>
#include <cstddef>

#include "form/StateVisitors.h"

namespace haldrim {

namespace {

template <typename Form, typename State, typename Visit>
void visitArmyTab(Form& form, State& state, const Visit& visit) {
    visit(form.txtArmyName, state.txtArmyName);
    visit(form.txtUnitType, state.txtUnitType);
    visit(form.txtUnitNum, state.txtUnitNum);
    visit(form.opt, state.opt);
    visit(form.cmbOpt, state.cmbOpt);
    visit(form.cmbLevel, state.cmbLevel);
    visit(form.lblOtherLevel, state.lblOtherLevel);
    visit(form.lblLevelBonus, state.lblLevelBonus);
    visit(form.lblRatio, state.lblRatio);
    visit(form.lblRatioBonus, state.lblRatioBonus);
    visit(form.txtTotal, state.txtTotal);
    visit(form.txtTotalNo, state.txtTotalNo);
}

std::size_t miscRows(const MainForm& form) {
    return std::min(form.chkMisc.size(), form.cmbMisc.size());
}

}  // namespace

ArmyTabState armyTabState(const MainForm& form) {
    ArmyTabState state;
    visitArmyTab(form, state, detail::TakeState{});
    state.misc.resize(miscRows(form));
    for (std::size_t i = 0; i < state.misc.size(); ++i) {
        const CheckBox& check = *form.chkMisc[i];
        state.misc[i] = {check.state(), check.bold(), form.cmbMisc[i]->state()};
    }
    return state;
}

void restoreArmyTabState(MainForm& form, const ArmyTabState& state) {
    visitArmyTab(form, state, detail::RestoreState{});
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
