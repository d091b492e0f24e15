#pragma once

#include <iosfwd>

#include "battle/ExactOdds.h"

namespace haldrim {

// A short account of the exact odds for a reader.
void writeOddsText(std::ostream& out, const ExactOdds& odds);

// One JSON line: simulate's keys, the expected losses of each unit and the
// distributions as [value, percent] pairs.
void writeOddsJson(std::ostream& out, const ExactOdds& odds);

}  // namespace haldrim
