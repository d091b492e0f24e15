/*
 * Turns one side's advice into table rows of finished text, one row per item in the same order,
 * with a heading that names the side.
 */
#include "session/AdviceRows.h"

#include "session/CampaignSummary.h"
#include "session/UnitRows.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kHeading[] = "What would help %1";

// The sign is judged from the formatted text, so no change reads "+0.0". A chance that goes from
// 61.8 to 75.1 gives "+13.3", and a loss keeps its own minus.
std::string gain(double points, const NumberLocale& locale) {
    const std::string text = formatOneDecimal(points, locale);
    return text.starts_with('-') ? text : "+" + text;
}

}  // namespace

std::string adviceHeading(int side, const ArmyRecord& army) {
    return lookUpComposed(textContext::kReport, kHeading, {sideTitle(side, army)});
}

std::vector<AdviceRow> adviceRows(const Advice& advice, int side, const NumberLocale& locale) {
    const auto s = static_cast<std::size_t>(side);
    std::vector<AdviceRow> rows;
    rows.reserve(advice.sides[s].size());
    for (const AdviceItem& item : advice.sides[s]) {
        rows.push_back({item.place, item.change, percentText(item.winsPercent, locale),
                        gain(item.winsPercent - advice.winsPercent[s], locale),
                        percentText(item.casualtiesA, locale), percentText(item.casualtiesB, locale)});
    }
    return rows;
}

}  // namespace haldrim
