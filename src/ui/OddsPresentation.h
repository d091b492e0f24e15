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
    std::string label;
    double percent = 0.0;
};

inline constexpr std::size_t kMostChartBars = 30;

// A bar for each value while they are few; else the values gathered into
// equal ranges ("10-15" holds 10 up to but not including 15) of a round width.
std::vector<ChartBar> chartBars(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                std::size_t mostBars = kMostChartBars);

// "Side A's total needs +1 for 50 % wins · +7 for 75 % · +12 for 90 % · +18 for 99 %"
std::string whatIfLine(const BattleSetup& setup, int side, const NumberLocale& locale);

}  // namespace haldrim
