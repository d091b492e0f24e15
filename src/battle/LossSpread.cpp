/*
 * Answers questions about one kind of loss from the path counts of the exact odds: chances,
 * percentiles, mean and deviation. The free functions at the end build a spread, either straight
 * from a side's casualty counts or by turning its row percentages into soldiers. The queries rely
 * on counts that rise by steps and add up to the paths, and they divide only after the whole
 * counts are summed.
 */
#include "battle/LossSpread.h"

#include <cmath>
#include <map>
#include <utility>

#include "battle/BattleRules.h"
#include "battle/ExactOddsCounts.h"

namespace haldrim {

namespace {

constexpr std::int64_t kPercent = 100;

// The losses that each row percentage brings, counted together where equal.
template <typename LossOf>
LossSpread soldierSpread(const ExactOdds& odds, int side, LossOf lossOf) {
    std::map<std::int64_t, std::int64_t> bySoldiers;
    for (const LossCount& row : odds.rowPercentageCounts[static_cast<std::size_t>(side)]) {
        // Different percentages can cost the same number of soldiers, above all in small units, so
        // their counts add up under one key. The map also keeps the keys rising, as LossSpread
        // requires.
        bySoldiers[lossOf(static_cast<std::int32_t>(row.steps))] += row.count;
    }
    std::vector<LossCount> counts;
    counts.reserve(bySoldiers.size());
    for (const auto& [soldiers, count] : bySoldiers) {
        counts.push_back({soldiers, count});
    }
    return {std::move(counts), odds.paths, LossStep::Soldier};
}

}  // namespace

LossSpread::LossSpread(std::vector<LossCount> counts, std::int64_t paths, LossStep step)
    : m_counts(std::move(counts)), m_paths(paths), m_step(step) {}

std::int64_t LossSpread::pathsUpTo(std::int64_t steps) const {
    std::int64_t paths = 0;
    for (const LossCount& loss : m_counts) {
        // Steps rise, so no later entry can count.
        if (loss.steps > steps) {
            break;
        }
        paths += loss.count;
    }
    return paths;
}

double LossSpread::chanceOf(std::int64_t paths) const {
    return m_paths == 0 ? 0.0 : static_cast<double>(paths) / static_cast<double>(m_paths);
}

double LossSpread::atLeast(std::int64_t steps) const {
    // Losses are whole steps, so at least 5 is everything except the paths up to 4.
    return chanceOf(m_paths - pathsUpTo(steps - 1));
}

double LossSpread::atMost(std::int64_t steps) const {
    return chanceOf(pathsUpTo(steps));
}

double LossSpread::moreThan(std::int64_t steps) const {
    return chanceOf(m_paths - pathsUpTo(steps));
}

std::int64_t LossSpread::percentile(std::int32_t percent) const {
    // paths x percent / 100 rounded up, without the product that could
    // overflow: upTo x 100 >= paths x percent.
    const std::int64_t wanted =
        m_paths / kPercent * percent + (m_paths % kPercent * percent + kPercent - 1) / kPercent;
    std::int64_t upTo = 0;
    for (const LossCount& loss : m_counts) {
        upTo += loss.count;
        // At 0 percent wanted is 0, so the first entry, the smallest loss, is the answer.
        if (upTo >= wanted) {
            return loss.steps;
        }
    }
    return m_counts.empty() ? 0 : m_counts.back().steps;
}

double LossSpread::value(std::int64_t steps) const {
    return m_step == LossStep::Hundredth ? static_cast<double>(exact::victorPercentage(steps))
                                         : static_cast<double>(steps);
}

double LossSpread::mean() const {
    long double sum = 0.0L;
    for (const LossCount& loss : m_counts) {
        sum += static_cast<long double>(loss.count) * value(loss.steps);
    }
    return m_paths == 0 ? 0.0 : static_cast<double>(sum / static_cast<long double>(m_paths));
}

// From the mean first: the sum of squares less the squared mean would lose
// the digits of a narrow spread of large losses.
double LossSpread::standardDeviation() const {
    if (m_paths == 0) {
        return 0.0;
    }
    // Must use value() as the sum below does, so that both measure in the same unit: percent for
    // casualties, not hundredths.
    const long double average = mean();
    long double sum = 0.0L;
    for (const LossCount& loss : m_counts) {
        const long double apart = value(loss.steps) - average;
        sum += static_cast<long double>(loss.count) * apart * apart;
    }
    return static_cast<double>(std::sqrt(sum / static_cast<long double>(m_paths)));
}

LossSpread casualtySpread(const ExactOdds& odds, int side) {
    return {odds.casualtyCounts[static_cast<std::size_t>(side)], odds.paths, LossStep::Hundredth};
}

LossSpread unitLossSpread(const ExactOdds& odds, int side, std::int32_t soldiers) {
    return soldierSpread(odds, side, [soldiers](std::int32_t percentage) {
        return static_cast<std::int64_t>(UnitLosses(soldiers, percentage));
    });
}

LossSpread sideLossSpread(const ExactOdds& odds, int side, const std::array<std::int32_t, kUnitRows>& units) {
    return soldierSpread(odds, side, [&units](std::int32_t percentage) {
        std::int64_t lost = 0;
        for (const std::int32_t soldiers : units) {
            // Losses are worked out unit by unit and then added, because the program applies the
            // percentage to each row; one calculation on the side's total could round differently.
            // The sum is 64 bits wide, so many large units fit.
            lost += UnitLosses(soldiers, percentage);
        }
        return lost;
    });
}

}  // namespace haldrim
