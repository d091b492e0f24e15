#pragma once

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Options, categories and misc rows back to 0.
void ClearArmyMods(ArmyRecord& army);
// TotalNo from unit rows 0 to 7.
void SumSoldiers(ArmyRecord& army);
// LevelBonus and TotalMod from the army's own fields.
void CalcArmyTotal(ArmyRecord& army);
// CalcArmyTotal on the slot opposing the selected tab.
void CalcOtherTotal(MainForm& form);

// The one recomputation after any edit of the army tab.
void CalcTotal(MainForm& form);

}  // namespace haldrim
