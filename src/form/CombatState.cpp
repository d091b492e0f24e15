#include "form/CombatState.h"

#include "form/StateVisitors.h"

namespace haldrim {

namespace {

// The form's battle variables, as const as the form.
const BattleVariables& variablesOf(const MainForm& form) {
    return form;
}
BattleVariables& variablesOf(MainForm& form) {
    return form;
}

template <typename Form, typename State, typename Visit>
void visitCombatTab(Form& form, State& state, const Visit& visit) {
    visit(variablesOf(form), state.variables);
    visit(form.txtTotalMod, state.txtTotalMod);
    visit(form.txtResult, state.txtResult);
    visit(form.lblWinner, state.lblWinner);
    visit(form.lblWinBy, state.lblWinBy);
    visit(form.txtBattleResults, state.txtBattleResults);
    visit(form.txtCasRollBonus, state.txtCasRollBonus);
    visit(form.txtLoserCasualty, state.txtLoserCasualty);
    visit(form.lblLoserPercent, state.lblLoserPercent);
    visit(form.chkPlus5, state.chkPlus5);
    visit(form.chkMinus5, state.chkMinus5);
    visit(form.txtVictorCasRoll, state.txtVictorCasRoll);
    visit(form.lblCasRange, state.lblCasRange);
    visit(form.txtVictorCasPercent, state.txtVictorCasPercent);
    visit(form.txtVictorCas, state.txtVictorCas);
    visit(form.txtVictorDesc, state.txtVictorDesc);
    visit(form.txtAName, state.txtAName);
    visit(form.txtANum, state.txtANum);
    visit(form.txtLoses, state.txtLoses);
}

}  // namespace

CombatState combatState(const MainForm& form) {
    CombatState state;
    visitCombatTab(form, state, detail::TakeState{});
    return state;
}

void restoreCombatState(MainForm& form, const CombatState& state) {
    visitCombatTab(form, state, detail::RestoreState{});
}

}  // namespace haldrim
