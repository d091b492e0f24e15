/*
 * Compares the loss spreads computed from exact odds with distributions found by walking the dice.
 * expectSpreadsAgree is the entry point: it builds the spreads for both sides' casualties, their
 * soldiers and each unit, and hands each one with its walked map to expectSpreadMatches. That
 * function turns the walked values into whole steps and recomputes the chances, percentiles, mean
 * and deviation by plain sums, so the spread's own arithmetic is not used to check itself.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DiceWalk.h"

#include "battle/ExactOdds.h"
#include "battle/LossSpread.h"

namespace haldrim::test {

// A walk sums about a million chances in long double.
inline constexpr double kWalkedChance = 1e-12;

// The walked distribution by steps, rising, each with its value's chance.
inline std::vector<std::pair<std::int64_t, long double>> walkedSteps(
    const std::map<double, long double>& walked, LossStep step) {
    std::vector<std::pair<std::int64_t, long double>> steps;
    for (const auto& [value, chance] : walked) {
        // Hundredths are rounded, not cut off, because a product such as 0.29 * 100 lands just
        // below 29 in a double. The map's rising order carries over to the steps.
        steps.emplace_back(std::llround(step == LossStep::Hundredth ? value * 100.0 : value), chance);
    }
    return steps;
}

// The walked chance of a loss of at least and at most steps.
inline long double walkedAtLeast(const std::vector<std::pair<std::int64_t, long double>>& walked,
                                 std::int64_t steps) {
    long double sum = 0.0L;
    for (const auto& [value, chance] : walked) {
        sum += value >= steps ? chance : 0.0L;
    }
    return sum;
}

inline long double walkedAtMost(const std::vector<std::pair<std::int64_t, long double>>& walked,
                                std::int64_t steps) {
    long double sum = 0.0L;
    for (const auto& [value, chance] : walked) {
        sum += value <= steps ? chance : 0.0L;
    }
    return sum;
}

// Every cumulative chance, at each value and between values, every
// percentile, the mean and the spread around it, against the walk.
inline void expectSpreadMatches(const LossSpread& spread, const std::map<double, long double>& walked,
                                const std::string& what) {
    // The same checks run for many spreads, so the trace names the one that failed.
    SCOPED_TRACE(what);
    std::map<double, double> exact;
    for (const LossCount& count : spread.counts()) {
        exact[spread.value(count.steps)] =
            static_cast<double>(count.count) / static_cast<double>(spread.paths());
    }
    // Equal sizes, together with finding each walked value below, mean that neither side has a
    // value the other lacks. The values must match as exact doubles, and only the chances have a
    // tolerance.
    ASSERT_EQ(exact.size(), walked.size());
    for (const auto& [value, chance] : walked) {
        ASSERT_TRUE(exact.count(value)) << value;
        EXPECT_NEAR(exact[value], static_cast<double>(chance), kWalkedChance) << value;
    }
    const auto steps = walkedSteps(walked, spread.step());
    for (const auto& [value, chance] : steps) {
        // The neighbours also test steps that no outcome has, including one below the smallest
        // value and one above the largest. As steps are whole, more than at is the same as at
        // least at + 1.
        for (const std::int64_t at : {value - 1, value, value + 1}) {
            EXPECT_NEAR(spread.atLeast(at), static_cast<double>(walkedAtLeast(steps, at)), kWalkedChance)
                << at;
            EXPECT_NEAR(spread.atMost(at), static_cast<double>(walkedAtMost(steps, at)), kWalkedChance) << at;
            EXPECT_NEAR(spread.moreThan(at), static_cast<double>(walkedAtLeast(steps, at + 1)), kWalkedChance)
                << at;
        }
    }
    for (const std::int32_t percent : {0, 1, 10, 25, 50, 75, 90, 99, 100}) {
        const std::int64_t found = spread.percentile(percent);
        const long double wanted = percent / 100.0L;
        // A percentile is the least step whose cumulative chance reaches the percentage, so the
        // step found must reach it and one step less must not. The tolerance covers sums that land
        // right on the boundary.
        EXPECT_GE(walkedAtMost(steps, found), wanted - kWalkedChance) << percent << " % at " << found;
        if (found != steps.front().first) {
            EXPECT_LT(walkedAtMost(steps, found - 1), wanted + kWalkedChance) << percent << " % at " << found;
        }
    }
    long double mean = 0.0L;
    for (const auto& [value, chance] : walked) {
        mean += value * chance;
    }
    long double variance = 0.0L;
    for (const auto& [value, chance] : walked) {
        variance += (value - mean) * (value - mean) * chance;
    }
    // Large means get a relative tolerance and small ones an absolute one: a mean of 5000 may be
    // off by 5e-9, a mean of 0.2 by 1e-12.
    const double scale = std::max(1.0, std::abs(static_cast<double>(mean)));
    EXPECT_NEAR(spread.mean(), static_cast<double>(mean), kWalkedChance * scale);
    // The root magnifies small errors near zero, where a variance off by 1e-18 gives a deviation
    // of 1e-9, hence the wider tolerance.
    EXPECT_NEAR(spread.standardDeviation(), static_cast<double>(std::sqrt(variance)), 1e-9 * scale);
}

// Both sides' casualties, each unit's losses and those of all units together.
inline void expectSpreadsAgree(const ExactOdds& odds, const Walked& walked, const BattleSetup& setup) {
    expectSpreadMatches(casualtySpread(odds, 0), walked.casualtiesA, "Side A's casualties");
    expectSpreadMatches(casualtySpread(odds, 1), walked.casualtiesB, "Side B's casualties");
    for (int side = 0; side < 2; ++side) {
        const auto& units = side == 0 ? setup.unitsA : setup.unitsB;
        const std::string name = side == 0 ? "Side A's " : "Side B's ";
        expectSpreadMatches(sideLossSpread(odds, side, units), walked.sideLosses[side], name + "soldiers");
        for (std::size_t i = 0; i < kUnitRows; ++i) {
            const LossSpread unit = unitLossSpread(odds, side, units[i]);
            expectSpreadMatches(unit, walked.unitLosses[side][i], name + "unit " + std::to_string(i + 1));
            // The odds carry each unit's expected loss as well, and it must agree with the mean of
            // that unit's spread.
            EXPECT_NEAR(unit.mean(), (side == 0 ? odds.expectedLossesA : odds.expectedLossesB)[i],
                        kWalkedChance * std::max(1.0, unit.mean()));
        }
    }
}

}  // namespace haldrim::test
