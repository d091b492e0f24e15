#include "form/CombatState.h"

namespace haldrim {

CombatState combatState(const MainForm& form) {
    return {static_cast<const BattleVariables&>(form), takeStates(form.statefulIn(form.FrameCombat))};
}

void restoreCombatState(MainForm& form, const CombatState& state) {
    static_cast<BattleVariables&>(form) = state.variables;
    restoreStates(form.statefulIn(form.FrameCombat), state.controls);
}

}  // namespace haldrim
