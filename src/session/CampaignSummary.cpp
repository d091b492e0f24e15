#include "session/CampaignSummary.h"

#include "session/UnitRows.h"

namespace haldrim {

std::string percentText(double percent, const NumberLocale& locale) {
    return formatOneDecimal(percent, locale) + " %";
}

std::string battlesText(std::int32_t battles) {
    return decimalText(battles) + (battles == 1 ? " battle" : " battles");
}

std::string campaignRulesLine(const CampaignTally& tally, const NumberLocale& locale) {
    std::string line = decimalText(tally.campaigns) + (tally.campaigns == 1 ? " campaign" : " campaigns") +
                       " of up to " + battlesText(tally.maxBattles) + "; a side falls when annihilated";
    if (tally.breakAtPercent > 0.0) {
        line += " or when below " + percentText(tally.breakAtPercent, locale) + " of its soldiers";
    }
    return line + ".";
}

std::string campaignStoppedLine(const CampaignTally& tally) {
    if (tally.campaigns >= tally.asked) {
        return {};
    }
    return "Stopped after " + decimalText(tally.campaigns) + " of " + decimalText(tally.asked) +
           " campaigns.";
}

std::vector<std::string> campaignOutcomeLines(const CampaignTally& tally, const Armies& start,
                                              const NumberLocale& locale) {
    const CampaignFigures figures = figuresOf(tally);
    std::vector<std::string> lines;
    for (int side = 0; side < 2; ++side) {
        lines.push_back(sideTitle(side, start.SideArmy[side]) +
                        " is left standing: " + percentText(figures.sides[side].lastStandingPercent, locale));
    }
    lines.push_back("Neither side: " + percentText(figures.neitherPercent, locale) +
                    " (both fell in the same battle " + percentText(figures.bothFellPercent, locale) +
                    ", both still standing after " + battlesText(tally.maxBattles) + " " +
                    percentText(figures.capReachedPercent, locale) + ")");
    lines.push_back("Average number of battles: " + formatOneDecimal(figures.averageBattles, locale));
    return lines;
}

std::vector<std::string> campaignReportLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale) {
    std::vector<std::string> lines{campaignRulesLine(tally, locale)};
    if (const std::string stopped = campaignStoppedLine(tally); !stopped.empty()) {
        lines.front() += " " + stopped;
    }
    for (std::string& line : campaignOutcomeLines(tally, start, locale)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<UnitFigureRow> survivorRows(const CampaignTally& tally, const Armies& start) {
    const CampaignFigures figures = figuresOf(tally);
    return unitFigureRows(start, {figures.sides[0].averageSurvivors, figures.sides[1].averageSurvivors});
}

}  // namespace haldrim
