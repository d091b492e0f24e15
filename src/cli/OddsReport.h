#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "battle/ExactOdds.h"
#include "core/ArmyRecord.h"

namespace haldrim {

// A short account of the exact odds for a reader; with the armies loaded, the
// expected losses stand beside the names of their units.
void writeOddsText(std::ostream& out, const ExactOdds& odds, const Armies* armies);

// One JSON line: simulate's keys, the expected losses of each unit of setup,
// the spread of each side's casualties and each unit's losses, and the
// distributions as [value, percent] pairs.
void writeOddsJson(std::ostream& out, const ExactOdds& odds, const BattleSetup& setup);

// The chance that a side loses more than a percentage of its soldiers.
struct MoreThanFigure {
    int side = 0;
    std::int64_t hundredths = 0;  // of the percentage
    std::string shown;            // the percentage as a reader writes it
    double chance = 0.0;          // 0 to 1
};

// "Chance that Side A loses more than 33 % of its soldiers: 18.425 %", a line each.
void writeMoreThanText(std::ostream& out, const std::vector<MoreThanFigure>& figures);
// One JSON line: {"sideA":{"moreThanPercent":33,"chancePercent":18.425}}.
void writeMoreThanJson(std::ostream& out, const std::vector<MoreThanFigure>& figures);

}  // namespace haldrim
