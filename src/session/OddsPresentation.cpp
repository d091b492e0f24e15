/*
 * Turns exact odds into what a reader sees: the bars of a distribution chart and the line of
 * totals a side needs. chartRanges decides whether values get a bar apiece or are gathered into
 * ranges of one width, and chartBars labels those ranges and adds the probabilities up in them.
 * Shares must come in ascending order of value, since the first and last are taken as the lowest
 * and highest. whatIfLine pairs the shifts found by winChanceShifts with their targets and
 * composes one sentence from them.
 */
#include "session/OddsPresentation.h"

#include <algorithm>
#include <cmath>

#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "battle/WinChanceShift.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;
constexpr std::array<double, 7> kRoundWidths{1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0};
// The odds' values are whole numbers or hundredths (the victor's casualties).
constexpr int kMostDecimals = 2;
constexpr char kRangeDash[] = "–";
constexpr char kTotalNeeds[] = "%1's total needs %2";
constexpr char kFirstTarget[] = "%1 for %2 % wins";
constexpr char kTarget[] = "%1 for %2 %";
constexpr char kTargetSeparator[] = " · ";
constexpr char kLimitStill[] = "%1 or less";
constexpr char kUnreachable[] = "none up to a total of %1";

// How many decimals the value needs, within what a float keeps of it.
int decimalsOf(double value) {
    double scaled = value;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        // The tolerance absorbs float error: 14.9 held as 14.8999996 becomes 148.999996 after one
        // step and so counts as one decimal.
        if (std::abs(scaled - std::round(scaled)) < 1e-3) {
            return decimals;
        }
        scaled *= 10.0;
    }
    return kMostDecimals;
}

std::string fixedText(double value, int decimals, const NumberLocale& locale) {
    const std::int64_t scale = decimals == 0 ? 1 : (decimals == 1 ? 10 : 100);
    // Rounding once, before the split into whole and fraction, lets the carry through: 9.96 with
    // one decimal becomes 100 tenths, "10.0". The sign is taken from the rounded number, so a tiny
    // negative value shows no minus.
    const std::int64_t scaled = std::llround(value * static_cast<double>(scale));
    const std::int64_t magnitude = std::abs(scaled);
    std::string text = (scaled < 0 ? "-" : "") + decimalText(magnitude / scale);
    if (decimals > 0) {
        // The leading 1 keeps the fraction's zeros: 5 hundredths are "105".
        text += locale.decimalSeparator + decimalText(magnitude % scale + scale).substr(1);
    }
    return text;
}

std::string valueText(double value, const NumberLocale& locale) {
    const double whole = std::round(value);
    // Anything this close to a whole number is shown without a decimal, so 75 % doesn't become
    // "75.0".
    return std::abs(value - whole) < 0.05 ? decimalText(static_cast<std::int64_t>(whole))
                                          : formatOneDecimal(value, locale);
}

std::string shiftText(const WinChanceShift& found) {
    switch (found.reach) {
        case WinChanceShift::Reach::Found:
            return SignedText(found.shift);
        case WinChanceShift::Reach::LimitStill:
            return lookUpComposed(textContext::kReport, kLimitStill, {SignedText(found.shift)});
        case WinChanceShift::Reach::Unreachable:
            break;
    }
    // The search reaches every total the box can read.
    return lookUpComposed(textContext::kReport, kUnreachable, {decimalText(kIntLimit)});
}

}  // namespace

std::vector<ChartRange> chartRanges(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                    std::size_t mostBars) {
    std::vector<ChartRange> ranges;
    // This branch also takes the empty list, so front() and back() below always have a value.
    if (shares.size() <= mostBars) {
        for (const OddsShare& share : shares) {
            const std::string text = fixedText(share.value, decimalsOf(share.value), locale);
            ranges.push_back({share.value, text, text, false});
        }
        return ranges;
    }
    const double low = shares.front().value;
    const double high = shares.back().value;
    // The widest width stands if no candidate keeps the chart within mostBars.
    double width = kRoundWidths.back();
    for (const double candidate : kRoundWidths) {
        // Counts the multiples of the width from the one at or below low to the one at or below
        // high. For values 3 to 47 and 16 bars, width 2 needs 23 - 1 + 1 = 23 ranges and is too
        // narrow; width 5 needs 9 - 0 + 1 = 10 and is taken.
        if (std::floor(high / candidate) - std::floor(low / candidate) + 1.0 <=
            static_cast<double>(mostBars)) {
            width = candidate;
            break;
        }
    }
    int decimals = 0;
    for (const OddsShare& share : shares) {
        decimals = std::max(decimals, decimalsOf(share.value));
    }
    // A range ends one finest step before the next begins: width 5 with one decimal gives 4.9, so
    // the range from 10 ends at 14.9.
    const double lastStep = width - std::pow(10.0, -decimals);
    // Widths are whole numbers, so the starts add up exactly and need no decimals in their labels.
    for (double start = std::floor(low / width) * width; start <= high; start += width) {
        ranges.push_back(
            {start, fixedText(start, 0, locale), fixedText(start + lastStep, decimals, locale), true});
    }
    return ranges;
}

std::vector<ChartBar> chartBars(const std::vector<OddsShare>& shares, const NumberLocale& locale,
                                std::string_view unit, std::size_t mostBars) {
    const std::vector<ChartRange> ranges = chartRanges(shares, locale, mostBars);
    std::vector<ChartBar> bars;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const ChartRange& range = ranges[i];
        if (!range.gathered) {
            // Ungathered ranges match the shares one for one, so the index serves both lists.
            bars.push_back({range.first + std::string(unit), shares[i].probability * kPercent});
            continue;
        }
        bars.push_back({range.first + kRangeDash + range.last + std::string(unit), 0.0});
    }
    // Either all ranges are gathered or none is, so the first speaks for the rest.
    if (ranges.empty() || !ranges.front().gathered) {
        return bars;
    }
    // Ranges start at whole multiples of their width, so each value falls
    // into the last one that starts at or below it.
    for (const OddsShare& share : shares) {
        const auto after =
            std::upper_bound(ranges.begin(), ranges.end(), share.value,
                             [](double value, const ChartRange& range) { return value < range.from; });
        // With ranges from 0, 5 and 10, the value 9.9 finds the one from 10 as the first above it,
        // and one less is its own. The first range starts at or below the lowest share, so the
        // index can't fall below 0.
        bars[static_cast<std::size_t>(after - ranges.begin()) - 1].percent += share.probability * kPercent;
    }
    return bars;
}

std::string winTargetsText(const std::vector<std::string>& needs, const std::vector<std::string>& percents) {
    std::string text;
    // Stops at the shorter list, so an unpaired need or percent is left out.
    for (std::size_t i = 0; i < needs.size() && i < percents.size(); ++i) {
        if (i != 0) {
            text += kTargetSeparator;
        }
        text +=
            lookUpComposed(textContext::kReport, i == 0 ? kFirstTarget : kTarget, {needs[i], percents[i]});
    }
    return text;
}

std::string whatIfLine(const BattleSetup& setup, int side, const NumberLocale& locale) {
    const auto shifts = winChanceShifts(setup, side);
    std::vector<std::string> needs;
    std::vector<std::string> percents;
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        needs.push_back(shiftText(shifts[i]));
        percents.push_back(valueText(kWinChanceTargets[i] * kPercent, locale));
    }
    return lookUpComposed(textContext::kReport, kTotalNeeds,
                          {shownSideName(side), winTargetsText(needs, percents)});
}

}  // namespace haldrim
