#pragma once

#include "session/MarginOfError.h"

#include "battle/Simulation.h"

namespace haldrim {

// The 95 % intervals of the figures a simulation reports, in their units:
// percent of the battles for the shares, percent of a side for the averages.
struct SimulationIntervals {
    Interval95 winsAPercent{};
    Interval95 winsBPercent{};
    Interval95 tiesPercent{};
    Interval95 averageCasualtiesA{};
    Interval95 averageCasualtiesB{};
};

SimulationIntervals intervalsOf(const BattleTally& tally);

}  // namespace haldrim
