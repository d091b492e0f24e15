/*
 * Turns path counts, kept in a vector indexed by value, into the distributions the odds hold.
 * Values whose count is zero are left out, and the rest come out rising, because the counts are
 * visited in index order. It also prepares the merge of a side's casualties as loser and as
 * victor, and keeps each thread's cache of row percentages.
 */
#include "battle/ExactOddsCounts.h"

#include <algorithm>

namespace haldrim::exact {

std::vector<OddsShare> sharesOf(const Counts& counts, double denominator) {
    std::vector<OddsShare> shares;
    shares.reserve(counts.values());
    counts.forEach([&](std::int64_t value, std::int64_t count) {
        shares.push_back({static_cast<double>(value), static_cast<double>(count) / denominator});
    });
    return shares;
}

std::vector<LossCount> Counts::lossCounts() const {
    std::vector<LossCount> counts;
    counts.reserve(values());
    forEach([&](std::int64_t value, std::int64_t count) { counts.push_back({value, count}); });
    return counts;
}

SideCasualties::SideCasualties(const Counts& loserPercentages, std::size_t victorValues,
                               std::vector<LossCount>& counts, std::vector<OddsShare>& shares,
                               double denominator)
    : m_counts(counts), m_shares(shares), m_denominator(denominator) {
    m_loser.reserve(loserPercentages.values());
    loserPercentages.forEach([this](std::int64_t percentage, std::int64_t count) {
        m_loser.push_back({percentage * 100, count});
    });
    // Room for the case where no loser's value equals a victor's. Each that does leaves one entry
    // spare, which finish() cuts off.
    m_counts.resize(victorValues + m_loser.size());
    m_shares.resize(victorValues + m_loser.size());
}

std::size_t Counts::values() const {
    return static_cast<std::size_t>(
        std::count_if(m_counts.begin(), m_counts.end(), [](std::int64_t count) { return count != 0; }));
}

RowPercentages& RowPercentages::of(const NumberLocale& locale) {
    thread_local RowPercentages read;
    // The cache holds readings for one pair of separators; switching to another empties it, since
    // the same tenths could then read differently.
    if (read.m_locale.decimalSeparator != locale.decimalSeparator ||
        read.m_locale.thousandsSeparator != locale.thousandsSeparator) {
        read.m_locale = locale;
        read.m_byTenths.clear();
    }
    return read;
}

}  // namespace haldrim::exact
