#pragma once

#include "form/ControlStates.h"
#include "form/Controls.h"
#include "form/MainForm.h"

namespace haldrim {

// A catalogue row's check, the bold that shows it, and its value.
struct MiscRowState {
    CheckBox::State check;
    bool bold = false;
    ComboBox::State combo;

    bool operator==(const MiscRowState&) const = default;
};

// The army tab as a value: every control that the editing cycle, the
// recomputation or the user writes, as its member was made keptIn the tab.
// Captions, tags and the catalogue rows' captions and lists are fixed once
// the program has started.
struct ArmyTabState {
    // Then the catalogue rows; row 0 is the template row.
    StatesWith<MiscRowState> controls;

    bool operator==(const ArmyTabState&) const = default;
};

ArmyTabState armyTabState(const MainForm& form);
// Runs no handler; the observer hears of each control whose state differs.
// Restores the catalogue rows that both the form and the state have.
void restoreArmyTabState(MainForm& form, const ArmyTabState& state);

}  // namespace haldrim
