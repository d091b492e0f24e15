#pragma once

#include <string>

#include "battle/ExactOdds.h"

namespace haldrim {

// "Side A's soldiers need +25 % (+75) for 50 % wins · +60 % (+180) for 75 % ·
// +140 % (+420) for 90 % · none at any count for 99 %": the least share every
// unit of the side grows by, and the soldiers it brings, for each chance.
std::string soldierWhatIfLine(const BattleSetup& setup, int side);

}  // namespace haldrim
