#pragma once

#include <cstdint>

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Bonus for outnumbering the enemy by ratio (larger to smaller total, >= 1).
std::int16_t troopRatioBonus(double ratio);
// Bonus of an army with ownLevel against an opponent with otherLevel.
std::int16_t experienceBonus(float ownLevel, float otherLevel);

// Sets RatioBonus of CurArmy (the army of tab `side`) and of the opposing slot,
// and the troop ratio labels.
void CalcTroopRatio(MainForm& form, std::int16_t side);
// The same for any army against any opposing one (none: an empty army).
void rateTroopRatio(MainForm& form, ArmyRecord& own, ArmyRecord* opposing);

}  // namespace haldrim
