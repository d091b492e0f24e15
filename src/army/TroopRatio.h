#pragma once

#include <array>
#include <cstdint>

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Bonus for outnumbering the enemy by ratio (larger to smaller total, >= 1).
std::int16_t troopRatioBonus(double ratio);
// The troop ratio bonuses of an army of ownTotal soldiers and of the army of
// otherTotal it faces, as rating the first gives them: the larger one's, the
// first's where both are equal.
std::array<std::int16_t, 2> ratioBonuses(std::int32_t ownTotal, std::int32_t otherTotal);
// Bonus of an army with ownLevel against an opponent with otherLevel.
std::int16_t experienceBonus(float ownLevel, float otherLevel);

// Sets RatioBonus of CurArmy (the army of tab `side`) and of the opposing slot,
// and the troop ratio labels.
void CalcTroopRatio(MainForm& form, std::int16_t side);
// The same for any army against any opposing one (none: an empty army).
void rateTroopRatio(MainForm& form, ArmyRecord& own, ArmyRecord* opposing);

}  // namespace haldrim
