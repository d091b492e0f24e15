#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/OddsPresentation.h"

#include "battle/ExactOdds.h"
#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// What the bars of a casualty chart count.
enum class ChartCount {
    Exactly,  // each value's chance
    AtLeast,  // the chance of a loss of at least the bar's first value
    AtMost    // the chance of a loss of at most the bar's last value
};

// Side 0 (Side A) or 1 (Side B): the bars of its casualty chart, those of
// chartBars for Exactly; the cumulative ones are labelled "≥ 10 %", "≤ 14.9 %".
std::vector<ChartBar> casualtyChartBars(const ExactOdds& odds, int side, ChartCount count,
                                        const NumberLocale& locale);

// What a threshold of a loss is counted in.
enum class ThresholdUnit { Percent, Soldiers };

// "Chance that Side A loses more than", before the number.
std::string thresholdLead(int side);
// "% of its soldiers" or "soldiers", after it.
std::string_view thresholdUnitText(ThresholdUnit unit);

// The chance, 0 to 1, that the side loses more than steps: hundredths of a
// percent of its soldiers, or soldiers of all its units (those of setup).
double moreThanChance(const ExactOdds& odds, const BattleSetup& setup, int side, ThresholdUnit unit,
                      std::int64_t steps);

// A line of the Odds window around the number the user typed: the lead, and
// "% of its soldiers: 18.4 %", or what to type instead.
struct ThresholdLine {
    std::string lead;
    std::string tail;
};
ThresholdLine thresholdLine(const ExactOdds& odds, const BattleSetup& setup, int side, ThresholdUnit unit,
                            std::string_view typed, const NumberLocale& locale);

// The percentiles of a spread, in the order a table shows them.
inline constexpr std::array<std::int32_t, 3> kSpreadPercentiles{10, 50, 90};

// One row of the table of spreads: a side's casualties, all its soldiers
// lost or a unit's, with its percentiles and standard deviation as shown.
struct SpreadRow {
    int side = 0;
    std::string what;
    std::array<std::string, kSpreadPercentiles.size() + 1> figures;
};

// For each side, Side A's first: its casualties, the soldiers of all its
// units, and each unit in use.
std::vector<SpreadRow> spreadRows(const ExactOdds& odds, const Armies& armies, const NumberLocale& locale);

}  // namespace haldrim
