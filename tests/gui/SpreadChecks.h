/*
 * Cross-checks the loss distributions derived from a battle's exact odds against the path total
 * and expected losses those odds already carry. Each mismatch becomes one readable line, so an
 * empty result means the figures agree.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/ExactOdds.h"
#include "battle/LossSpread.h"

namespace haldrim::test {

// What is wrong with the spreads of the next battle, if anything: each
// side's casualties hold every path in rising percentiles, and each unit's
// losses average what the odds expect.
inline std::vector<std::string> spreadProblems(const ExactOdds& odds, const BattleSetup& setup) {
    constexpr double kTolerance = 1e-9;
    std::vector<std::string> problems;
    for (int side = 0; side < 2; ++side) {
        const std::string name = side == 0 ? "Side A" : "Side B";
        const LossSpread casualties = casualtySpread(odds, side);
        std::int64_t paths = 0;
        for (const LossCount& loss : casualties.counts()) {
            paths += loss.count;
        }
        // Equal percentiles pass: a spread with a single value has the same figure at 10, 50 and
        // 90.
        if (paths != odds.paths || casualties.percentile(10) > casualties.percentile(50) ||
            casualties.percentile(50) > casualties.percentile(90)) {
            problems.push_back(name + "'s spread of casualties holds " + std::to_string(paths) + " of " +
                               std::to_string(odds.paths) + " paths or falls");
        }
        const auto& units = side == 0 ? setup.unitsA : setup.unitsB;
        const auto& expected = side == 0 ? odds.expectedLossesA : odds.expectedLossesB;
        // Expected losses are read by the unit's index, so they must hold an entry for each unit
        // in the same order.
        for (std::size_t i = 0; i < units.size(); ++i) {
            const double mean = unitLossSpread(odds, side, units[i]).mean();
            // The tolerance is relative above 1 and absolute below: an expected loss of 50 allows
            // 5e-8, one of 0 allows 1e-9.
            if (std::fabs(mean - expected[i]) > kTolerance * std::max(1.0, std::fabs(expected[i]))) {
                problems.push_back(name + "'s unit " + std::to_string(i + 1) + " averages " +
                                   std::to_string(mean) + " lost, not " + std::to_string(expected[i]));
            }
        }
    }
    return problems;
}

}  // namespace haldrim::test
