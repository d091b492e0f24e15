#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/ExactOdds.h"
#include "core/NumberText.h"

namespace haldrim {

// One bar of a chart: what it stands for and its height in percent.
struct ChartBar {
    std::string label;  // the value, or where its range starts
    double percent = 0.0;
    std::string range;  // "10-15" for a range of values, else empty
};

inline constexpr std::size_t kMostChartBars = 16;
// Margins are whole numbers that a reader counts by one.
inline constexpr std::size_t kMostMarginBars = 40;

// A bar for each value while they are few; else the values gathered into
// equal ranges ("10-15" holds 10 up to but not including 15) of a round width,
// each labelled by its start.
std::vector<ChartBar> chartBars(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                std::size_t mostBars = kMostChartBars);

// "Side A's total needs +1 for 50 % wins · +7 for 75 % · +12 for 90 % · +18 for 99 %"
std::string whatIfLine(const BattleSetup& setup, int side, const NumberLocale& locale);

}  // namespace haldrim
