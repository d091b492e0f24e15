/*
 * Turns the exact odds of a battle into the casualty chart, the line for a typed threshold and the
 * table of percentiles. All three rest on loss spreads, which count in whole steps: hundredths of
 * a percent for casualties, soldiers for losses. Chances stay between 0 and 1 until they are shown
 * and are multiplied by 100 only then.
 */
#include "session/LossSpreadPresentation.h"

#include <algorithm>
#include <cmath>

#include "session/CampaignSummary.h"
#include "session/LossThreshold.h"
#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "battle/LossSpread.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

// Serves two scalings, a chance to percent and a percentage to hundredths; kHundredths is the
// whole number for dividing steps without a fraction.
constexpr double kPercent = 100.0;
constexpr std::int64_t kHundredths = 100;
constexpr char kUnitSuffix[] = " %";
constexpr char kAtLeast[] = "≥ ";
constexpr char kAtMost[] = "≤ ";
constexpr char kCasualtiesRow[] = "Casualties";
constexpr char kAllUnitsRow[] = "All units";
constexpr char kPercentChance[] = "% of its soldiers: %1";
constexpr char kSoldiersChance[] = "soldiers: %1";
constexpr char kThresholdLead[] = "Chance that %1 loses more than";

// The hundredths of a bar's first value: a range starts at a whole number,
// a value of its own is a float of whole hundredths.
std::int64_t hundredthsOf(double from) {
    // Rounding matters because a float such as 12.35 is not exact: cutting the product could give
    // 1234 instead of 1235.
    return std::llround(from * kPercent);
}

// Hundredths of a percent with as many decimals as they need: "12", "12.5", "12.35".
std::string hundredthsText(std::int64_t hundredths, const NumberLocale& locale) {
    std::string text = decimalText(hundredths / kHundredths);
    const std::int64_t rest = hundredths % kHundredths;
    if (rest != 0) {
        // Adding 100 and dropping the first digit keeps a leading zero: a rest of 5 gives 105 and
        // then "05", so 1205 reads "12.05". A rest of 50 ends in 0 and is cut to "5", as in
        // "12.5".
        const std::string digits = decimalText(rest + kHundredths).substr(1);
        text += locale.decimalSeparator + (rest % 10 == 0 ? digits.substr(0, 1) : digits);
    }
    return text;
}

// The figures follow the order of kSpreadPercentiles, with the standard deviation in the extra
// last place. The spread's own step picks the unit: 1235 reads "12.35 %" in hundredths but 1235
// soldiers otherwise.
std::array<std::string, kSpreadPercentiles.size() + 1> figuresOf(const LossSpread& spread,
                                                                 const NumberLocale& locale) {
    std::array<std::string, kSpreadPercentiles.size() + 1> figures;
    const bool percent = spread.step() == LossStep::Hundredth;
    const auto text = [&](std::int64_t steps) {
        return percent ? hundredthsText(steps, locale) + kUnitSuffix : decimalText(steps);
    };
    for (std::size_t i = 0; i < kSpreadPercentiles.size(); ++i) {
        figures[i] = text(spread.percentile(kSpreadPercentiles[i]));
    }
    // Unlike the percentiles, the deviation is not in steps and needs no division by 100.
    figures.back() = formatOneDecimal(spread.standardDeviation(), locale) + (percent ? kUnitSuffix : "");
    return figures;
}

std::array<std::int32_t, kUnitRows> unitsOf(const BattleSetup& setup, int side) {
    return side == 0 ? setup.unitsA : setup.unitsB;
}

}  // namespace

std::vector<ChartBar> casualtyChartBars(const ExactOdds& odds, int side, ChartCount count,
                                        const NumberLocale& locale) {
    const std::vector<OddsShare>& shares = side == 0 ? odds.casualtiesA : odds.casualtiesB;
    // The exact chart needs only the shares; the other two add up chances and so need the spread.
    if (count == ChartCount::Exactly) {
        return chartBars(shares, locale, kUnitSuffix);
    }
    const LossSpread spread = casualtySpread(odds, side);
    const std::vector<ChartRange> ranges = chartRanges(shares, locale);
    std::vector<ChartBar> bars;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const ChartRange& range = ranges[i];
        if (count == ChartCount::AtLeast) {
            // The label and the chance both start from the range's first value, so the bars never
            // rise from left to right.
            bars.push_back(
                {kAtLeast + range.first + kUnitSuffix, spread.atLeast(hundredthsOf(range.from)) * kPercent});
            continue;
        }
        // At most the last value: short of where the next bar starts.
        const double upTo = i + 1 < ranges.size() ? spread.atMost(hundredthsOf(ranges[i + 1].from) - 1) : 1.0;
        // If the next bar starts at 15, this one takes atMost(1499), everything up to 14.99 %. The
        // last bar has no next one and is set to the full 100 %.
        bars.push_back({kAtMost + range.last + kUnitSuffix, upTo * kPercent});
    }
    return bars;
}

std::string thresholdLead(int side) {
    return lookUpComposed(textContext::kReport, kThresholdLead, {shownSideName(side)});
}

std::string_view thresholdUnitText(ThresholdUnit unit) {
    return unit == ThresholdUnit::Percent ? "% of its soldiers" : "soldiers";
}

// The steps must be in the unit's own measure: 12.5 % is 1250, 40 soldiers are 40. The setup is
// read only for soldiers, where the unit counts are needed. A loss of exactly the threshold does
// not count.
double moreThanChance(const ExactOdds& odds, const BattleSetup& setup, int side, ThresholdUnit unit,
                      std::int64_t steps) {
    const LossSpread spread = unit == ThresholdUnit::Percent
                                  ? casualtySpread(odds, side)
                                  : sideLossSpread(odds, side, unitsOf(setup, side));
    return spread.moreThan(steps);
}

ThresholdLine thresholdLine(const ExactOdds& odds, const BattleSetup& setup, int side, ThresholdUnit unit,
                            std::string_view typed, const NumberLocale& locale) {
    const LossThreshold threshold =
        unit == ThresholdUnit::Percent ? percentThreshold(typed, locale) : soldierThreshold(typed);
    // The test asks whether there is a number, not whether it differs from 0, so a threshold of 0
    // still gets its chance. Without a number, the problem text takes the place of the chance.
    const std::string result =
        threshold.steps
            ? percentText(moreThanChance(odds, setup, side, unit, *threshold.steps) * kPercent, locale)
            : threshold.problem;
    const std::string tail = lookUpComposed(
        textContext::kReport, unit == ThresholdUnit::Percent ? kPercentChance : kSoldiersChance, {result});
    // The typed number is in neither part; it belongs between the lead and the tail.
    return {thresholdLead(side), tail};
}

// Each side gives its casualties, then all units together, then each unit in use, so the number of
// rows depends on the armies.
std::vector<SpreadRow> spreadRows(const ExactOdds& odds, const Armies& armies, const NumberLocale& locale) {
    std::vector<SpreadRow> rows;
    for (int side = 0; side < 2; ++side) {
        const ArmyRecord& army = armies.SideArmy[static_cast<std::size_t>(side)];
        rows.push_back({side, lookUpText(textContext::kReport, kCasualtiesRow),
                        figuresOf(casualtySpread(odds, side), locale)});
        std::array<std::int32_t, kUnitRows> units{};
        // The counts come from the armies and not from the odds, so both must describe the same
        // battle.
        std::copy_n(army.UnitNum.begin(), kUnitRows, units.begin());
        rows.push_back({side, lookUpText(textContext::kReport, kAllUnitsRow),
                        figuresOf(sideLossSpread(odds, side, units), locale)});
        for (int row = 0; row < kUnitRows; ++row) {
            if (unitRowInUse(army, row)) {
                // The unit's own count goes in, so this row is in soldiers of that unit alone.
                rows.push_back({side, unitName(army, row),
                                figuresOf(unitLossSpread(odds, side, army.UnitNum[row]), locale)});
            }
        }
    }
    return rows;
}

}  // namespace haldrim
