#pragma once

#include <iosfwd>

#include "battle/BattleRecord.h"

namespace haldrim {

// A short account of one battle for a reader: the armies, both dice and
// totals, the winner, the outcome, both percentages and every unit's losses.
void writeFightText(std::ostream& out, const BattleRecord& record);

// One JSON line with the record's fields.
void writeFightJson(std::ostream& out, const BattleRecord& record);

}  // namespace haldrim
