#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/ExactOdds.h"
#include "core/NumberText.h"

// The tallies the exact odds count their paths into, and how they become
// distributions.
namespace haldrim::exact {

// Counts by value; the values of a battle are small whole numbers, never
// negative.
class Counts {
public:
    void add(std::int64_t value, std::int64_t count) {
        const auto index = static_cast<std::size_t>(value);
        if (index >= m_counts.size()) {
            m_counts.resize(index + 1, 0);
        }
        m_counts[index] += count;
    }
    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < m_counts.size(); ++i) {
            if (m_counts[i] != 0) {
                visit(static_cast<std::int64_t>(i), m_counts[i]);
            }
        }
    }
    std::vector<LossCount> lossCounts() const;

private:
    std::vector<std::int64_t> m_counts;
};

// Each value with its count over denominator.
std::vector<OddsShare> sharesOf(const Counts& counts, double denominator);
// Each percentage, as VCFinal holds it, with its count over denominator.
std::vector<OddsShare> casualtySharesOf(const std::vector<LossCount>& hundredths, double denominator);

// VCFinal as the program stores it, from LC x share.
inline float victorPercentage(std::int64_t hundredths) {
    return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

// A side's casualties in hundredths of a percent and their counts: as the
// loser, a few whole percentages in any order; as the victor, many, told in
// rising order. Merged into the side's distribution.
class SideCasualties {
public:
    void addAsLoser(std::int64_t hundredths, std::int64_t count) { m_loser.push_back({hundredths, count}); }
    void addAsVictor(std::int64_t hundredths, std::int64_t count) { m_victor.push_back({hundredths, count}); }

    // By rising hundredths, each once.
    std::vector<LossCount> counts();

private:
    std::vector<LossCount> m_loser;
    std::vector<LossCount> m_victor;
};

// The victor's rows read the one-decimal text back, as the window does. The
// text depends on the tenths and the separators alone, so each thread keeps
// what it has read: odds recomputed at every keystroke make no texts.
class RowPercentages {
public:
    static RowPercentages& of(const NumberLocale& locale);

    std::int32_t at(std::int64_t hundredths) {
        const auto tenths = static_cast<std::size_t>(hundredths / 10 + (hundredths % 10 >= 5 ? 1 : 0));
        if (tenths >= m_byTenths.size()) {
            m_byTenths.resize(tenths + 1, kUnread);
        }
        if (m_byTenths[tenths] == kUnread) {
            m_byTenths[tenths] = safeIntInLocale(formatHundredthsOneDecimal(hundredths, m_locale), m_locale);
        }
        return m_byTenths[tenths];
    }

private:
    static constexpr std::int32_t kUnread = std::numeric_limits<std::int32_t>::min();  // no SafeInt reading

    NumberLocale m_locale;
    std::vector<std::int32_t> m_byTenths;
};

}  // namespace haldrim::exact
