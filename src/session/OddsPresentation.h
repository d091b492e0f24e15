#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ExactOdds.h"
#include "core/NumberText.h"

namespace haldrim {

// One bar of a chart: what it stands for and its height in percent.
struct ChartBar {
    std::string label;  // the value, or its range from first to last value: "10–14.9 %"
    double percent = 0.0;
};

inline constexpr std::size_t kMostChartBars = 16;
// Margins are whole numbers that a reader counts by one.
inline constexpr std::size_t kMostMarginBars = 40;

// A bar for each value while they are few; else the values gathered into
// equal ranges of a round width. A label ends with unit and names its range
// by the first and the last value it can hold, at the finest step the values
// take (whole numbers, tenths or hundredths): "10–14 %", "10–14.9 %".
std::vector<ChartBar> chartBars(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                std::string_view unit = {}, std::size_t mostBars = kMostChartBars);

// The values a bar of chartBars holds: the lowest it can hold, and the
// texts of its first and last value (both the one value of a bar of one).
struct ChartRange {
    double from = 0.0;
    std::string first;
    std::string last;
    bool gathered = false;  // a range of values, labelled from first to last
};

// The bars of chartBars, in the same order, by the values they hold.
std::vector<ChartRange> chartRanges(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                    std::size_t mostBars = kMostChartBars);

// "+1 for 50 % wins · +7 for 75 % · +12 for 90 % · +18 for 99 %": what a
// side needs for each chance of winning, needs[i] for target percents[i].
std::string winTargetsText(const std::vector<std::string>& needs, const std::vector<std::string>& percents);

// "Side A's total needs +1 for 50 % wins · +7 for 75 % · +12 for 90 % · +18 for 99 %"
std::string whatIfLine(const BattleSetup& setup, int side, const NumberLocale& locale);

}  // namespace haldrim
