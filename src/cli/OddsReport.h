#pragma once

#include <iosfwd>

#include "battle/ExactOdds.h"
#include "core/ArmyRecord.h"

namespace haldrim {

// A short account of the exact odds for a reader; with the armies loaded, the
// expected losses stand beside the names of their units.
void writeOddsText(std::ostream& out, const ExactOdds& odds, const Armies* armies);

// One JSON line: simulate's keys, the expected losses of each unit and the
// distributions as [value, percent] pairs.
void writeOddsJson(std::ostream& out, const ExactOdds& odds);

}  // namespace haldrim
