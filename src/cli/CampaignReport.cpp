#include "cli/CampaignReport.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/JsonText.h"
#include "cli/TerminalText.h"
#include "ui/CampaignSummary.h"
#include "ui/UnitRows.h"

namespace haldrim {

namespace {

constexpr std::array<std::string_view, 2> kSideKeys{"sideA", "sideB"};

std::string padLeft(std::string text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void writeBattleTable(std::ostream& out, const CampaignFigures& figures, const NumberLocale& locale) {
    constexpr std::size_t kColumn = 18;
    out << "After battle" << padLeft("Campaigns ended", kColumn) << padLeft("Side A stands", kColumn)
        << padLeft("Side B stands", kColumn) << '\n';
    for (std::size_t k = 0; k < figures.endedAfterPercent.size(); ++k) {
        out << padLeft(decimalText(static_cast<std::int32_t>(k + 1)), 12)
            << padLeft(percentText(figures.endedAfterPercent[k], locale), kColumn)
            << padLeft(percentText(figures.sides[0].standingAfterPercent[k], locale), kColumn)
            << padLeft(percentText(figures.sides[1].standingAfterPercent[k], locale), kColumn) << '\n';
    }
    out << '\n';
}

void writeSurvivors(std::ostream& out, const CampaignFigures& figures, const CampaignStart& start) {
    out << "Average survivors of each unit (had, then left at the end):\n";
    for (int side = 0; side < 2; ++side) {
        const ArmyRecord& army = start.armies.SideArmy[side];
        out << sideTitle(side, army) << '\n';
        bool any = false;
        for (int row = 0; row < kUnitRows; ++row) {
            if (!unitRowInUse(army, row)) {
                continue;
            }
            any = true;
            out << "   " << unitName(army, row) << ": " << decimalText(army.UnitNum[row]) << ", then "
                << formatOneDecimal(figures.sides[side].averageSurvivors[row], start.locale) << '\n';
        }
        if (!any) {
            out << "   no units\n";
        }
    }
}

void writeJsonList(std::ostream& out, const std::vector<double>& values) {
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i == 0 ? "" : ",") << jsonNumber(values[i]);
    }
    out << ']';
}

void writeSideJson(std::ostream& out, const CampaignSideFigures& figures, const ArmyRecord& army) {
    out << "{\"name\":" << jsonString(army.ArmyName)
        << ",\"lastStandingPercent\":" << jsonNumber(figures.lastStandingPercent)
        << ",\"standingAfterPercent\":";
    writeJsonList(out, figures.standingAfterPercent);
    out << ",\"units\":[";
    for (int row = 0; row < kUnitRows; ++row) {
        out << (row == 0 ? "" : ",") << "{\"name\":" << jsonString(army.UnitType[row])
            << ",\"soldiers\":" << army.UnitNum[row]
            << ",\"averageSurvivors\":" << jsonNumber(figures.averageSurvivors[row]) << '}';
    }
    out << "]}";
}

}  // namespace

void writeCampaignText(std::ostream& out, const CampaignTally& tally, const CampaignStart& named) {
    Armies shown = named.armies;
    for (ArmyRecord& army : shown.SideArmy) {
        army.ArmyName = terminalText(army.ArmyName);
        for (std::string& unit : army.UnitType) {
            unit = terminalText(unit);
        }
    }
    const CampaignStart start{shown, named.locale};
    const CampaignFigures figures = figuresOf(tally);
    out << campaignRulesLine(tally, start.locale) << "\n\n";
    for (const std::string& line : campaignOutcomeLines(tally, start.armies, start.locale)) {
        out << line << '\n';
    }
    out << '\n';
    writeBattleTable(out, figures, start.locale);
    writeSurvivors(out, figures, start);
}

void writeCampaignJson(std::ostream& out, const CampaignTally& tally, const CampaignStart& start) {
    const CampaignFigures figures = figuresOf(tally);
    out << "{\"campaigns\":" << tally.campaigns << ",\"maxBattles\":" << tally.maxBattles
        << ",\"breakAtPercent\":" << jsonNumber(tally.breakAtPercent);
    for (int side = 0; side < 2; ++side) {
        out << ",\"" << kSideKeys[side] << "\":";
        writeSideJson(out, figures.sides[side], start.armies.SideArmy[side]);
    }
    out << ",\"neitherPercent\":" << jsonNumber(figures.neitherPercent)
        << ",\"bothFellPercent\":" << jsonNumber(figures.bothFellPercent)
        << ",\"capReachedPercent\":" << jsonNumber(figures.capReachedPercent)
        << ",\"averageBattles\":" << jsonNumber(figures.averageBattles) << ",\"endedAfterPercent\":";
    writeJsonList(out, figures.endedAfterPercent);
    if (tally.campaigns < tally.asked) {
        out << ",\"stopped\":true,\"campaignsAsked\":" << tally.asked;
    }
    out << "}\n";
}

}  // namespace haldrim
