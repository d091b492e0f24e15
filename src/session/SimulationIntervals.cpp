/*
 * Turns a simulation's totals into 95 % intervals: shares from the counts, average casualties from
 * sums and sums of squares.
 */
#include "session/SimulationIntervals.h"

namespace haldrim {

SimulationIntervals intervalsOf(const BattleTally& tally) {
    const double n = tally.N;
    return {percentInterval95(tally.winsA, n), percentInterval95(tally.winsB, n),
            percentInterval95(tally.ties, n), meanInterval95(tally.casA, tally.casSquaresA, n),
            meanInterval95(tally.casB, tally.casSquaresB, n)};
}

}  // namespace haldrim
