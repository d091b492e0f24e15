#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/ArmyRecord.h"

namespace haldrim {

class MainForm;

// Options, categories and misc rows back to 0.
void ClearArmyMods(ArmyRecord& army);
// The soldiers of the units together, within the range a count is read in.
std::int32_t totalSoldiers(std::span<const std::int32_t> units);
// TotalNo from unit rows 0 to 7.
void SumSoldiers(ArmyRecord& army);
// The options' results and the checked catalogue rows' values added up.
std::int64_t modifierSum(const ArmyRecord& army);
// LevelBonus and TotalMod from the army's own fields.
void CalcArmyTotal(ArmyRecord& army);
// The stored side facing the army of an army tab; none for the combat tab.
ArmyRecord* opposingSlot(Armies& armies, int tab);
// CalcArmyTotal on the slot opposing the selected tab.
void CalcOtherTotal(MainForm& form);

// Both sides' total modifiers into the combat tab's boxes.
void showCombatTotals(MainForm& form);

// Misc rows 1 to this one count and are stored; an army record holds no more.
inline constexpr std::size_t kCountedMiscRows = kModSlots - 1;

// How many misc rows an army stores: 0 unless the check boxes and combo boxes
// agree on their number, and never more than the record holds.
std::size_t boundMiscRows(const MainForm& form);

// The one recomputation after any edit of the army tab.
void CalcTotal(MainForm& form);

}  // namespace haldrim
