/*
 * Turns the tally of a campaign run into the sentences of its report. The outcome, ending and
 * survivor functions each derive their figures from the tally with figuresOf, write percentages by
 * the caller's locale and fill a pattern looked up in the report context. campaignReportLines
 * joins the single parts into the full text, with margins shown. Nothing is kept between calls, so
 * each call works its figures out again.
 */
#include "session/CampaignSummary.h"

#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kBattles[] = "%1 battles";
constexpr char kOneBattle[] = "1 battle";
constexpr char kCampaigns[] = "%1 campaigns";
constexpr char kOneCampaign[] = "1 campaign";
// The values are finished phrases, as in "200 campaigns of up to 5 battles; a side falls when
// annihilated." The full stop belongs to the two rules patterns below, so this one has none.
constexpr char kRulesLine[] = "%1 of up to %2; %3";
constexpr char kBothSidesRules[] = "a side %1.";
constexpr char kEachSideRules[] = "%1 %2; %3 %4.";
constexpr char kFalls[] = "falls when annihilated";
// Here %1 is the phrase built so far, not a figure; kAndWithdraws wraps its text the same way.
constexpr char kFallsBelow[] = "%1 or when below %2 of its soldiers";
constexpr char kAndWithdraws[] = "%1 and %2";
constexpr char kLeftAlone[] = "%1 left the field alone: annihilated %2, broken %3, withdrew %4";
constexpr char kSoldiersAtTheEnd[] =
    "%1 soldiers at the end: median %2 (10th percentile %3, 90th percentile %4)";
constexpr char kStopped[] = "Stopped after %1 of %2 campaigns.";
constexpr char kLeftStanding[] = "%1 is left standing: %2";
// The third value is a battles phrase such as "5 battles", which stands between the shares.
constexpr char kNeitherSide[] =
    "Neither side: %1 (both fell in the same battle %2, both still standing after %3 %4)";
constexpr char kAverageBattles[] = "Average number of battles: %1";

// Values fill %1, %2 and so on by position, so a change to a pattern's numbering must be matched
// at its call. The views may point at temporaries, which live until the full expression around the
// call ends.
std::string shown(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return lookUpComposed(textContext::kReport, pattern, values);
}

}  // namespace

std::string percentText(double percent, const NumberLocale& locale) {
    return formatOneDecimal(percent, locale) + " %";
}

std::string battlesText(std::int32_t battles) {
    // One battle has a text of its own because the plural pattern would read "1 battles"; 0 takes
    // the plural.
    return battles == 1 ? lookUpText(textContext::kReport, kOneBattle)
                        : shown(kBattles, {decimalText(battles)});
}

namespace {

// "74.1 %", then " ± 0.9" when margins are shown.
std::string shareText(double percent, const Interval95& interval, const NumberLocale& locale,
                      Margins margins) {
    std::string text = percentText(percent, locale);
    if (margins == Margins::Shown) {
        // The margin is in percentage points and carries no % sign of its own.
        text += " \u00B1 " + formatOneDecimal(halfWidth(interval), locale);
    }
    return text;
}

std::string soldiersText(double soldiers) {
    // The cast drops the fraction instead of rounding: 812.5 soldiers show as 812.
    return decimalText(static_cast<std::int64_t>(soldiers));
}

// "falls when annihilated or when below 25.0 % of its soldiers and withdraws when routed"
std::string sideRules(const CampaignSideRules& rules, const NumberLocale& locale) {
    std::string text = lookUpText(textContext::kReport, kFalls);
    // At 0 only annihilation fells the side, so the phrase stays as it is. At 25 it becomes "falls
    // when annihilated or when below 25.0 % of its soldiers".
    if (rules.breakAtPercent > 0.0) {
        text = shown(kFallsBelow, {text, percentText(rules.breakAtPercent, locale)});
    }
    // The phrase is empty for a side that never withdraws, and the "and" must then be left out
    // too.
    if (const std::string withdrawal = withdrawalPhrase(rules); !withdrawal.empty()) {
        text = shown(kAndWithdraws, {text, withdrawal});
    }
    return text;
}

}  // namespace

std::string campaignRulesLine(const CampaignTally& tally, const NumberLocale& locale) {
    const std::string campaigns = tally.campaigns == 1 ? lookUpText(textContext::kReport, kOneCampaign)
                                                       : shown(kCampaigns, {decimalText(tally.campaigns)});
    // Equal rules are told once for both sides, otherwise each side is named with its own. The
    // comparison covers every field of the rules, so a field added to them counts here as well.
    const std::string rules =
        tally.rules[0] == tally.rules[1]
            ? shown(kBothSidesRules, {sideRules(tally.rules[0], locale)})
            : shown(kEachSideRules, {shownSideName(0), sideRules(tally.rules[0], locale), shownSideName(1),
                                     sideRules(tally.rules[1], locale)});
    return shown(kRulesLine, {campaigns, battlesText(tally.maxBattles), rules});
}

// Gives four lines: the reasons and then the soldiers of Side A, followed by the same two for Side
// B.
std::vector<std::string> campaignEndingLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale, Margins margins) {
    const CampaignFigures figures = figuresOf(tally);
    std::vector<std::string> lines;
    for (int side = 0; side < 2; ++side) {
        const CampaignSideFigures& own = figures.sides[side];
        // One reason indexes both the share and its interval, so the two in a text always belong
        // together.
        const auto ending = [&](int reason) {
            return shareText(own.endedByPercent[reason], own.endedByCi95[reason], locale, margins);
        };
        const std::string title = sideTitle(side, start.SideArmy[side]);
        lines.push_back(shown(
            kLeftAlone, {title, ending(kEndedAnnihilated), ending(kEndedBroken), ending(kEndedWithdrew)}));
        // The percentiles are stored from low to high, but the sentence names the median first,
        // hence the changed order in the call below.
        const auto& [low, median, high] = own.soldiersLeftPercentiles;
        lines.push_back(
            shown(kSoldiersAtTheEnd, {title, soldiersText(median), soldiersText(low), soldiersText(high)}));
    }
    return lines;
}

std::string campaignStoppedLine(const CampaignTally& tally) {
    // A run that reached the number asked for gets an empty text, which campaignReportLines takes
    // as no note.
    if (tally.campaigns >= tally.asked) {
        return {};
    }
    return shown(kStopped, {decimalText(tally.campaigns), decimalText(tally.asked)});
}

// Gives four lines: Side A, Side B, neither side, and the average number of battles.
std::vector<std::string> campaignOutcomeLines(const CampaignTally& tally, const Armies& start,
                                              const NumberLocale& locale, Margins margins) {
    const CampaignFigures figures = figuresOf(tally);
    std::vector<std::string> lines;
    for (int side = 0; side < 2; ++side) {
        const CampaignSideFigures& own = figures.sides[side];
        lines.push_back(shown(kLeftStanding,
                              {sideTitle(side, start.SideArmy[side]),
                               shareText(own.lastStandingPercent, own.lastStandingCi95, locale, margins)}));
    }
    // The share for neither side comes first and its two causes follow in the brackets. The
    // battles phrase is the limit each campaign had, not a result.
    lines.push_back(
        shown(kNeitherSide, {shareText(figures.neitherPercent, figures.neitherCi95, locale, margins),
                             shareText(figures.bothFellPercent, figures.bothFellCi95, locale, margins),
                             battlesText(tally.maxBattles),
                             shareText(figures.capReachedPercent, figures.capReachedCi95, locale, margins)}));
    // This average is a count and not a share, so shareText with its % sign does not fit and the
    // margin is added by hand.
    std::string battles = shown(kAverageBattles, {formatOneDecimal(figures.averageBattles, locale)});
    if (margins == Margins::Shown) {
        battles += " \u00B1 " + formatOneDecimal(halfWidth(figures.averageBattlesCi95), locale);
    }
    lines.push_back(battles);
    return lines;
}

std::vector<std::string> campaignReportLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale) {
    // The rules line is put in first, so front() below has a line to extend; the note of a stop
    // joins that line instead of becoming one of its own.
    std::vector<std::string> lines{campaignRulesLine(tally, locale)};
    if (const std::string stopped = campaignStoppedLine(tally); !stopped.empty()) {
        lines.front() += " " + stopped;
    }
    for (std::string& line : campaignOutcomeLines(tally, start, locale, Margins::Shown)) {
        lines.push_back(std::move(line));
    }
    for (std::string& line : campaignEndingLines(tally, start, locale, Margins::Shown)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<UnitFigureRow> survivorRows(const CampaignTally& tally, const Armies& start) {
    const CampaignFigures figures = figuresOf(tally);
    // The averages go in by side index, Side A first, to match the order of the armies in start.
    return unitFigureRows(start, {figures.sides[0].averageSurvivors, figures.sides[1].averageSurvivors});
}

}  // namespace haldrim
