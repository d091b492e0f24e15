/*
 * Turns computed odds into what the reader sees: the bars of a chart and a line on how far a
 * side's total must shift to reach set win chances. Numbers in both go through valueText(), which
 * drops a decimal that would only say zero. Chart values are either shown one by one or gathered
 * into ranges, depending on how many there are.
 */
#include "ui/OddsPresentation.h"

#include <cmath>
#include <map>

#include "battle/CombatTab.h"
#include "battle/WinChanceShift.h"
#include "ui/UnitRows.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;
// Ascending, because chartBars() takes the first width that fits. Whole numbers keep the range
// starts exact, so a start reached by adding widths equals one reached by multiplying.
constexpr std::array<double, 7> kRoundWidths{1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0};

std::string valueText(double value, const NumberLocale& locale) {
    const double whole = std::round(value);
    // Within 0.05 of a whole number the decimal is left out: 12.03 gives 12, while 12.5 keeps its
    // decimal.
    return std::abs(value - whole) < 0.05 ? decimalText(static_cast<std::int64_t>(whole))
                                          : formatOneDecimal(value, locale);
}

std::string shiftText(const WinChanceShift& found) {
    switch (found.reach) {
        case WinChanceShift::Reach::Found:
            return SignedText(found.shift);
        case WinChanceShift::Reach::LimitStill:
            return SignedText(found.shift) + " or less";
        case WinChanceShift::Reach::Unreachable:
            break;
    }
    // Here shift is the limit of the search, not a result.
    return "none within ±" + decimalText(found.shift);
}

}  // namespace

std::vector<ChartBar> chartBars(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                std::size_t mostBars) {
    std::vector<ChartBar> bars;
    if (shares.size() <= mostBars) {
        for (const OddsShare& share : shares) {
            bars.push_back({valueText(share.value, locale), share.probability * kPercent, {}});
        }
        return bars;
    }
    // The shares must come sorted by value, as the ends are taken for the lowest and highest. The
    // list cannot be empty here, because an empty one has already returned above.
    const double low = shares.front().value;
    const double high = shares.back().value;
    double width = kRoundWidths.back();
    for (const double candidate : kRoundWidths) {
        // Counts the ranges a width would need. For values 3 to 47 and 16 bars, width 2 needs 23 -
        // 1 + 1 = 23 and is too fine; width 5 needs 9 - 0 + 1 = 10 and is taken.
        if (std::floor(high / candidate) - std::floor(low / candidate) + 1.0 <=
            static_cast<double>(mostBars)) {
            width = candidate;
            break;
        }
    }
    std::map<double, double> ranges;
    // Every range is entered at zero first, so one that no value falls into still gets its bar and
    // the axis has no holes.
    for (double start = std::floor(low / width) * width; start <= high; start += width) {
        ranges[start] = 0.0;
    }
    for (const OddsShare& share : shares) {
        // floor rather than truncation keeps negative values in the right range: with width 5, -3
        // belongs to the one starting at -5, not at 0.
        ranges[std::floor(share.value / width) * width] += share.probability * kPercent;
    }
    for (const auto& [start, percent] : ranges) {
        bars.push_back({valueText(start, locale), percent,
                        valueText(start, locale) + "-" + valueText(start + width, locale)});
    }
    return bars;
}

std::string whatIfLine(const BattleSetup& setup, int side, const NumberLocale& locale) {
    std::string line = std::string(kSideNames[side]) + "'s total needs";
    const auto shifts = winChanceShifts(setup, side);
    // The shifts are matched to the targets by position; only the first entry spells out "wins".
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        const double target = kWinChanceTargets[i];
        line += i == 0 ? " " : " · ";
        line += shiftText(shifts[i]) + " for " + valueText(target * kPercent, locale) +
                (i == 0 ? " % wins" : " %");
    }
    return line;
}

}  // namespace haldrim
