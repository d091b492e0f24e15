#pragma once

#include <string>

#include "battle/BattleLog.h"

namespace haldrim {

// One line for the list of entries: "3. Battle: Iron Legion against Marsh
// Raiders, Side A won by 7".
std::string entryTitle(const LogEntry& entry);

// The whole entry, one figure a line, each unit's head count and losses.
std::string entryDetails(const LogEntry& entry);

}  // namespace haldrim
