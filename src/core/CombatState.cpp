/*
 * Copies the combat tab between the form and a CombatState, in either direction. One template
 * pairs each form member with its state member, and the visitor handed to it decides which way the
 * value goes. Saving and restoring therefore cover the same members in the same order.
 */
#include "core/CombatState.h"

#include "core/StateVisitors.h"

namespace haldrim {

namespace {

// Form and State are template parameters so that either can be const: the form when saving, the
// state when restoring. A member added to CombatState needs a line here too; without one the code
// still compiles, but the value is neither saved nor restored.
template <typename Form, typename State, typename Visit>
void visitCombatTab(Form& form, State& state, const Visit& visit) {
    visit(form.WinSide, state.WinSide);
    visit(form.WinBy, state.WinBy);
    visit(form.ResA, state.ResA);
    visit(form.ResB, state.ResB);
    visit(form.CasRollBonus, state.CasRollBonus);
    visit(form.LC, state.LC);
    visit(form.VCMin, state.VCMin);
    visit(form.VCMax, state.VCMax);
    visit(form.VCFinal, state.VCFinal);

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
