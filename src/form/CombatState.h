#pragma once

#include <array>

#include "form/BattleVariables.h"
#include "form/Controls.h"
#include "form/MainForm.h"

namespace haldrim {

// The combat tab as a value: the battle variables and every control that a
// battle or the user writes. The buttons and fixed captions hold no state.
struct CombatState {
    BattleVariables variables;

    std::array<TextBox::State, 2> txtTotalMod;
    std::array<TextBox::State, 2> txtResult;
    Label::State lblWinner;
    Label::State lblWinBy;
    RichTextBox::State txtBattleResults;
    TextBox::State txtCasRollBonus;
    TextBox::State txtLoserCasualty;
    Label::State lblLoserPercent;
    CheckBox::State chkPlus5;
    CheckBox::State chkMinus5;
    TextBox::State txtVictorCasRoll;
    Label::State lblCasRange;
    TextBox::State txtVictorCasPercent;
    TextBox::State txtVictorCas;
    RichTextBox::State txtVictorDesc;
    std::array<TextBox::State, kLossRows> txtAName;
    std::array<TextBox::State, kLossRows> txtANum;
    std::array<TextBox::State, kLossRows> txtLoses;

    bool operator==(const CombatState&) const = default;
};

CombatState combatState(const MainForm& form);
// Runs no handler; the observer hears of each control whose state differs.
void restoreCombatState(MainForm& form, const CombatState& state);

}  // namespace haldrim
