#include "battle/ExactOddsCounts.h"

#include <algorithm>

namespace haldrim::exact {

std::vector<OddsShare> sharesOf(const Counts& counts, double denominator) {
    std::vector<OddsShare> shares;
    counts.forEach([&](std::int64_t value, std::int64_t count) {
        shares.push_back({static_cast<double>(value), static_cast<double>(count) / denominator});
    });
    return shares;
}

std::vector<LossCount> Counts::lossCounts() const {
    std::vector<LossCount> counts;
    forEach([&](std::int64_t value, std::int64_t count) { counts.push_back({value, count}); });
    return counts;
}

std::vector<LossCount> SideCasualties::counts() {
    const auto bySteps = [](const LossCount& a, const LossCount& b) { return a.steps < b.steps; };
    std::sort(m_loser.begin(), m_loser.end(), bySteps);
    std::vector<LossCount> all(m_loser.size() + m_victor.size());
    std::merge(m_loser.begin(), m_loser.end(), m_victor.begin(), m_victor.end(), all.begin(), bySteps);
    // Equal hundredths, now side by side, are counted together in place.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (kept != 0 && all[kept - 1].steps == all[i].steps) {
            all[kept - 1].count += all[i].count;
        } else {
            all[kept++] = all[i];
        }
    }
    all.resize(kept);
    return all;
}

std::vector<OddsShare> casualtySharesOf(const std::vector<LossCount>& hundredths, double denominator) {
    std::vector<OddsShare> shares;
    shares.reserve(hundredths.size());
    for (const LossCount& value : hundredths) {
        // Whole percentages are exact in a float, so a loser's LC and an
        // equal VCFinal meet in one value.
        shares.push_back({victorPercentage(value.steps), static_cast<double>(value.count) / denominator});
    }
    return shares;
}

RowPercentages& RowPercentages::of(const NumberLocale& locale) {
    thread_local RowPercentages read;
    if (read.m_locale.decimalSeparator != locale.decimalSeparator ||
        read.m_locale.thousandsSeparator != locale.thousandsSeparator) {
        read.m_locale = locale;
        read.m_byTenths.clear();
    }
    return read;
}

}  // namespace haldrim::exact
