/*
 * Takes and restores the combat tab as battle variables plus control states. restoreBattle lays
 * the armies' present rows over an older battle, then hands the result to restoreCombatState.
 */
#include "form/CombatState.h"

#include <algorithm>

namespace haldrim {

CombatState combatState(const MainForm& form) {
    return {static_cast<const BattleVariables&>(form), takeStates(form.statefulIn(form.FrameCombat))};
}

void restoreCombatState(MainForm& form, const CombatState& state) {
    // Assigning through the base reference replaces the battle variables and leaves the rest of
    // the form alone.
    static_cast<BattleVariables&>(form) = state.variables;
    restoreStates(form.statefulIn(form.FrameCombat), state.controls);
}

CombatState startCombatState(const MainForm& form) {
    return {BattleVariables{}, form.combatAtStart()};
}

bool fitsCombatTab(const CombatState& state, const MainForm& form) {
    const ControlStates& start = form.combatAtStart();
    bool fits = true;
    detail::StatefulKinds::forEach([&]<typename Kind>() {
        using State = typename Kind::State;
        // restoreStates stops at the shorter list without complaint, so unequal counts have to be
        // caught here: 3 labels against 4 at the start give false.
        fits = fits && state.controls.get<State>().size() == start.get<State>().size();
    });
    return fits;
}

void restoreBattle(MainForm& form, CombatState battle) {
    // Taken before anything is restored, while the rows still show the armies.
    const CombatState now = combatState(form);
    const auto keepNow = [&](const TextBox& box) { stateOf(battle, form, box) = stateOf(now, form, box); };
    std::ranges::for_each(form.txtTotalMod, keepNow);
    std::ranges::for_each(form.txtAName, keepNow);
    std::ranges::for_each(form.txtANum, keepNow);
    restoreCombatState(form, battle);
}

}  // namespace haldrim
