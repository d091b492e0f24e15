#pragma once

namespace haldrim {

class MainForm;

// Swap Sides: the two armies change places with everything their tabs hold
// and are rated afresh, and the combat tab goes back to its start, since its
// battle was fought the other way round. The tab shown stays.
void swapSides(MainForm& form);

// The armies' part of it alone: they change places and are rated afresh;
// the battle on the combat tab stays.
void exchangeArmies(MainForm& form);

}  // namespace haldrim
