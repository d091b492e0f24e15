#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/ExactOdds.h"
#include "core/ArmyRecord.h"

namespace haldrim {

// What one step of a loss stands for.
enum class LossStep {
    Hundredth,  // of a percent: a side's casualties
    Soldier
};

// The spread of one loss of the next battle, from the exact odds' counts.
// Every chance is a sum of whole counts divided once, and every percentile
// is found by comparing whole numbers, so neither rounds at a boundary.
class LossSpread {
public:
    // counts: by rising steps, each once; their sum is paths.
    LossSpread(std::vector<LossCount> counts, std::int64_t paths, LossStep step);

    // Chances, 0 to 1, of a loss of at least, at most, more than steps.
    double atLeast(std::int64_t steps) const;
    double atMost(std::int64_t steps) const;
    double moreThan(std::int64_t steps) const;

    // The least steps v with a chance of at least percent / 100 that the
    // loss is v or less; percent from 0 to 100.
    std::int64_t percentile(std::int32_t percent) const;

    // The loss as the simulation tallies it: a casualty percentage as the
    // float VCFinal holds, soldiers as they are.
    double value(std::int64_t steps) const;
    double mean() const;
    double standardDeviation() const;

    const std::vector<LossCount>& counts() const { return m_counts; }
    std::int64_t paths() const { return m_paths; }
    LossStep step() const { return m_step; }

private:
    // Paths that end in a loss of at most steps.
    std::int64_t pathsUpTo(std::int64_t steps) const;
    double chanceOf(std::int64_t paths) const;

    std::vector<LossCount> m_counts;
    std::int64_t m_paths;
    LossStep m_step;
};

// Side 0 (Side A) or 1 (Side B): its casualty percentage, LC or VCFinal.
LossSpread casualtySpread(const ExactOdds& odds, int side);
// The soldiers a unit of the side with that many soldiers loses.
LossSpread unitLossSpread(const ExactOdds& odds, int side, std::int32_t soldiers);
// The soldiers all of the side's units lose together.
LossSpread sideLossSpread(const ExactOdds& odds, int side, const std::array<std::int32_t, kUnitRows>& units);

}  // namespace haldrim
