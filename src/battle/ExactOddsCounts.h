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
    Counts() { m_counts.reserve(kUsualValues); }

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
    // How many values have a count.
    std::size_t values() const;

private:
    // A battle's percentages and most margins lie below it, so the counts
    // seldom grow.
    static constexpr std::size_t kUsualValues = 128;

    std::vector<std::int64_t> m_counts;
};

// Each value with its count over denominator.
std::vector<OddsShare> sharesOf(const Counts& counts, double denominator);
// VCFinal as the program stores it, from LC x share.
inline float victorPercentage(std::int64_t hundredths) {
    return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

// A side's casualties in hundredths of a percent, by rising value, each once,
// with their shares over denominator, written to counts and shares: as the
// loser, a few whole percentages; as the victor, many, told in rising order
// and merged in.
class SideCasualties {
public:
    // victorValues: how many values the side has as the victor.
    SideCasualties(const Counts& loserPercentages, std::size_t victorValues, std::vector<LossCount>& counts,
                   std::vector<OddsShare>& shares, double denominator);

    // percentage is victorPercentage(hundredths).
    void addAsVictor(std::int64_t hundredths, float percentage, std::int64_t count) {
        while (m_nextLoser < m_loser.size() && m_loser[m_nextLoser].steps < hundredths) {
            addLoser();
        }
        if (m_nextLoser < m_loser.size() && m_loser[m_nextLoser].steps == hundredths) {
            count += m_loser[m_nextLoser++].count;
        }
        add(hundredths, percentage, count);
    }
    // Once every victor's value is told.
    void finish() {
        while (m_nextLoser < m_loser.size()) {
            addLoser();
        }
        m_counts.resize(m_written);
        m_shares.resize(m_written);
    }

private:
    void addLoser() {
        const LossCount& loser = m_loser[m_nextLoser++];
        add(loser.steps, victorPercentage(loser.steps), loser.count);
    }
    // Into room made at the start for every value, which a loser's and a
    // victor's that meet leave partly unused.
    void add(std::int64_t hundredths, float percentage, std::int64_t count) {
        m_counts[m_written] = {hundredths, count};
        // Whole percentages are exact in a float, so a loser's LC and an
        // equal VCFinal meet in one value.
        m_shares[m_written] = {percentage, static_cast<double>(count) / m_denominator};
        ++m_written;
    }

    std::vector<LossCount>& m_counts;
    std::vector<OddsShare>& m_shares;
    double m_denominator;
    std::vector<LossCount> m_loser;
    std::size_t m_nextLoser = 0;
    std::size_t m_written = 0;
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
