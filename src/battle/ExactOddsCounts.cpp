/*
 * Turns whole-number path counts into values with probabilities, dividing by the common
 * denominator only at the end, and hands out each thread's table of percentage readings, which
 * holds for one pair of separators at a time.
 */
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

std::vector<OddsShare> SideCasualties::shares(double denominator) {
    // std::merge needs both runs sorted; the victor's entries must already have been added in
    // rising order. Equal hundredths then lie side by side, so (5000, 3) and (5000, 2) become one
    // share with count 5.
    std::sort(m_loser.begin(), m_loser.end());
    std::vector<std::pair<std::int64_t, std::int64_t>> all(m_loser.size() + m_victor.size());
    std::merge(m_loser.begin(), m_loser.end(), m_victor.begin(), m_victor.end(), all.begin());
    std::vector<OddsShare> shares;
    for (std::size_t i = 0; i < all.size();) {
        const std::int64_t hundredths = all[i].first;
        std::int64_t count = 0;
        for (; i < all.size() && all[i].first == hundredths; ++i) {
            count += all[i].second;
        }
        // Whole percentages are exact in a float, so a loser's LC and an
        // equal VCFinal meet in one value.
        shares.push_back({victorPercentage(hundredths), static_cast<double>(count) / denominator});
    }
    return shares;
}

RowPercentages& RowPercentages::of(const NumberLocale& locale) {
    thread_local RowPercentages read;
    // Readings made with other separators may not hold, so a change of either one empties the
    // table.
    if (read.m_locale.decimalSeparator != locale.decimalSeparator ||
        read.m_locale.thousandsSeparator != locale.thousandsSeparator) {
        read.m_locale = locale;
        read.m_byTenths.clear();
    }
    return read;
}

}  // namespace haldrim::exact
