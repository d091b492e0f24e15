#pragma once

#include "form/BattleVariables.h"
#include "form/ControlStates.h"
#include "form/MainForm.h"

namespace haldrim {

// The combat tab as a value: the battle variables and every control that a
// battle or the user writes, as its member was made keptIn the tab. The
// buttons and fixed captions hold no state.
struct CombatState {
    BattleVariables variables;
    ControlStates controls;

    bool operator==(const CombatState&) const = default;
};

CombatState combatState(const MainForm& form);
// Runs no handler; the observer hears of each control whose state differs.
void restoreCombatState(MainForm& form, const CombatState& state);

// The combat tab as the form was made: no battle fought yet.
CombatState startCombatState(const MainForm& form);
// Whether the state holds as many controls of each kind as the form's combat
// tab, so that it can be restored into it.
bool fitsCombatTab(const CombatState& state, const MainForm& form);
// Puts back the battle that `battle` holds. The armies' rows (their totals,
// unit names and head counts) belong to the armies and keep what they show.
void restoreBattle(MainForm& form, CombatState battle);

// The state that `state`, taken from `form`, holds for one of the tab's
// stateful controls.
template <typename Control>
auto& stateOf(CombatState& state, const MainForm& form, const Control& control) {
    return stateOf(form.statefulIn(form.FrameCombat), state.controls, control);
}

template <typename Control>
const auto& stateOf(const CombatState& state, const MainForm& form, const Control& control) {
    return stateOf(form.statefulIn(form.FrameCombat), state.controls, control);
}

}  // namespace haldrim
