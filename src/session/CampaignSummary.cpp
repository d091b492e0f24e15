#include "session/CampaignSummary.h"

#include "session/UnitRows.h"

#include "battle/CombatTab.h"

namespace haldrim {

std::string percentText(double percent, const NumberLocale& locale) {
    return formatOneDecimal(percent, locale) + " %";
}

std::string battlesText(std::int32_t battles) {
    return decimalText(battles) + (battles == 1 ? " battle" : " battles");
}

namespace {

// "74.1 %", then " ± 0.9" when margins are shown.
std::string shareText(double percent, const Interval95& interval, const NumberLocale& locale,
                      Margins margins) {
    std::string text = percentText(percent, locale);
    if (margins == Margins::Shown) {
        text += " \u00B1 " + formatOneDecimal(halfWidth(interval), locale);
    }
    return text;
}

std::string soldiersText(double soldiers) {
    return decimalText(static_cast<std::int64_t>(soldiers));
}

// "falls when annihilated or when below 25.0 % of its soldiers and withdraws when routed"
std::string sideRules(const CampaignSideRules& rules, const NumberLocale& locale) {
    std::string text = "falls when annihilated";
    if (rules.breakAtPercent > 0.0) {
        text += " or when below " + percentText(rules.breakAtPercent, locale) + " of its soldiers";
    }
    if (const std::string withdrawal = withdrawalPhrase(rules); !withdrawal.empty()) {
        text += " and " + withdrawal;
    }
    return text;
}

}  // namespace

std::string campaignRulesLine(const CampaignTally& tally, const NumberLocale& locale) {
    std::string line = decimalText(tally.campaigns) + (tally.campaigns == 1 ? " campaign" : " campaigns") +
                       " of up to " + battlesText(tally.maxBattles) + "; ";
    if (tally.rules[0] == tally.rules[1]) {
        return line + "a side " + sideRules(tally.rules[0], locale) + ".";
    }
    return line + std::string(kSideNames[0]) + " " + sideRules(tally.rules[0], locale) + "; " +
           std::string(kSideNames[1]) + " " + sideRules(tally.rules[1], locale) + ".";
}

std::vector<std::string> campaignEndingLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale, Margins margins) {
    const CampaignFigures figures = figuresOf(tally);
    std::vector<std::string> lines;
    for (int side = 0; side < 2; ++side) {
        const CampaignSideFigures& own = figures.sides[side];
        const auto ending = [&](int reason) {
            return shareText(own.endedByPercent[reason], own.endedByCi95[reason], locale, margins);
        };
        const std::string title = sideTitle(side, start.SideArmy[side]);
        lines.push_back(title + " left the field alone: annihilated " + ending(kEndedAnnihilated) +
                        ", broken " + ending(kEndedBroken) + ", withdrew " + ending(kEndedWithdrew));
        const auto& [low, median, high] = own.soldiersLeftPercentiles;
        lines.push_back(title + " soldiers at the end: median " + soldiersText(median) +
                        " (10th percentile " + soldiersText(low) + ", 90th percentile " + soldiersText(high) +
                        ")");
    }
    return lines;
}

std::string campaignStoppedLine(const CampaignTally& tally) {
    if (tally.campaigns >= tally.asked) {
        return {};
    }
    return "Stopped after " + decimalText(tally.campaigns) + " of " + decimalText(tally.asked) +
           " campaigns.";
}

std::vector<std::string> campaignOutcomeLines(const CampaignTally& tally, const Armies& start,
                                              const NumberLocale& locale, Margins margins) {
    const CampaignFigures figures = figuresOf(tally);
    std::vector<std::string> lines;
    for (int side = 0; side < 2; ++side) {
        const CampaignSideFigures& own = figures.sides[side];
        lines.push_back(sideTitle(side, start.SideArmy[side]) + " is left standing: " +
                        shareText(own.lastStandingPercent, own.lastStandingCi95, locale, margins));
    }
    lines.push_back(
        "Neither side: " + shareText(figures.neitherPercent, figures.neitherCi95, locale, margins) +
        " (both fell in the same battle " +
        shareText(figures.bothFellPercent, figures.bothFellCi95, locale, margins) +
        ", both still standing after " + battlesText(tally.maxBattles) + " " +
        shareText(figures.capReachedPercent, figures.capReachedCi95, locale, margins) + ")");
    std::string battles = "Average number of battles: " + formatOneDecimal(figures.averageBattles, locale);
    if (margins == Margins::Shown) {
        battles += " \u00B1 " + formatOneDecimal(halfWidth(figures.averageBattlesCi95), locale);
    }
    lines.push_back(battles);
    return lines;
}

std::vector<std::string> campaignReportLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale) {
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
    return unitFigureRows(start, {figures.sides[0].averageSurvivors, figures.sides[1].averageSurvivors});
}

}  // namespace haldrim
