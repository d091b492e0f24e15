#pragma once

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Swap Sides: the two armies change places with everything their tabs hold
// and are rated afresh, and the combat tab goes back to its start, since its
// battle was fought the other way round. The tab shown stays.
void swapSides(MainForm& form);

// The armies' part of it alone: they change places and are rated afresh;
// the battle on the combat tab stays.
void exchangeArmies(MainForm& form);

// Puts the two armies on their sides, each facing the other, and rates both
// afresh as after a load; the battle on the combat tab stays.
void placeArmies(MainForm& form, const ArmyRecord& sideA, const ArmyRecord& sideB);

}  // namespace haldrim
