#pragma once

#include <array>
#include <vector>

#include "form/Controls.h"
#include "form/MainForm.h"

#include "core/ArmyRecord.h"

namespace haldrim {

// A catalogue row's check, the bold that shows it, and its value.
struct MiscRowState {
    CheckBox::State check;
    bool bold = false;
    ComboBox::State combo;

    bool operator==(const MiscRowState&) const = default;
};

// The army tab as a value: every control that the editing cycle, the
// recomputation or the user writes. Captions, tags and the catalogue rows'
// captions and lists are fixed once the program has started.
struct ArmyTabState {
    TextBox::State txtArmyName;
    std::array<TextBox::State, kUnitRows> txtUnitType;
    std::array<TextBox::State, kUnitRows> txtUnitNum;
    // The indices without a button stay clear.
    std::array<OptionButton::State, kOptionCount> opt;
    std::array<ComboBox::State, kCategoryCount> cmbOpt;
    ComboBox::State cmbLevel;
    Label::State lblOtherLevel;
    Label::State lblLevelBonus;
    Label::State lblRatio;
    Label::State lblRatioBonus;
    TextBox::State txtTotal;
    TextBox::State txtTotalNo;
    // Row 0 is the template row.
    std::vector<MiscRowState> misc;

    bool operator==(const ArmyTabState&) const = default;
};

ArmyTabState armyTabState(const MainForm& form);
// Runs no handler; the observer hears of each control whose state differs.
// Restores the catalogue rows that both the form and the state have.
void restoreArmyTabState(MainForm& form, const ArmyTabState& state);

}  // namespace haldrim
