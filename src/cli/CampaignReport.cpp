#include "cli/CampaignReport.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/JsonText.h"

namespace haldrim {

namespace {

constexpr std::array<std::string_view, 2> kSideNames{"Side A", "Side B"};
constexpr std::array<std::string_view, 2> kSideKeys{"sideA", "sideB"};

std::string padLeft(std::string text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string percent(double x, const NumberLocale& locale) {
    return formatOneDecimal(x, locale) + " %";
}

std::string battlesText(std::int32_t battles) {
    return decimalText(battles) + (battles == 1 ? " battle" : " battles");
}

std::string sideTitle(int side, const ArmyRecord& army) {
    std::string title(kSideNames[side]);
    if (!army.ArmyName.empty()) {
        title += " (" + army.ArmyName + ")";
    }
    return title;
}

// A row is shown when it names a unit or holds soldiers.
bool rowInUse(const ArmyRecord& army, int row) {
    return !army.UnitType[row].empty() || army.UnitNum[row] != 0;
}

void writeRules(std::ostream& out, const CampaignTally& tally, const NumberLocale& locale) {
    out << decimalText(tally.campaigns) << (tally.campaigns == 1 ? " campaign" : " campaigns") << " of up to "
        << battlesText(tally.maxBattles) << "; a side falls when annihilated";
    if (tally.breakAtPercent > 0.0) {
        out << " or when below " << percent(tally.breakAtPercent, locale) << " of its soldiers";
    }
    out << ".\n\n";
}

void writeOutcomes(std::ostream& out, const CampaignTally& tally, const CampaignFigures& figures,
                   const CampaignStart& start) {
    for (int side = 0; side < 2; ++side) {
        out << sideTitle(side, start.armies.SideArmy[side])
            << " is left standing: " << percent(figures.sides[side].lastStandingPercent, start.locale)
            << '\n';
    }
    out << "Neither side: " << percent(figures.neitherPercent, start.locale)
        << " (both fell in the same battle " << percent(figures.bothFellPercent, start.locale)
        << ", both still standing after " << battlesText(tally.maxBattles) << " "
        << percent(figures.capReachedPercent, start.locale) << ")\n"
        << "Average number of battles: " << formatOneDecimal(figures.averageBattles, start.locale) << "\n\n";
}

void writeBattleTable(std::ostream& out, const CampaignFigures& figures, const NumberLocale& locale) {
    constexpr std::size_t kColumn = 18;
    out << "After battle" << padLeft("Campaigns ended", kColumn) << padLeft("Side A stands", kColumn)
        << padLeft("Side B stands", kColumn) << '\n';
    for (std::size_t k = 0; k < figures.endedAfterPercent.size(); ++k) {
        out << padLeft(decimalText(static_cast<std::int32_t>(k + 1)), 12)
            << padLeft(percent(figures.endedAfterPercent[k], locale), kColumn)
            << padLeft(percent(figures.sides[0].standingAfterPercent[k], locale), kColumn)
            << padLeft(percent(figures.sides[1].standingAfterPercent[k], locale), kColumn) << '\n';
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
            if (!rowInUse(army, row)) {
                continue;
            }
            any = true;
            const std::string name =
                army.UnitType[row].empty() ? "Unit row " + decimalText(row + 1) : army.UnitType[row];
            out << "   " << name << ": " << decimalText(army.UnitNum[row]) << ", then "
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

void writeCampaignText(std::ostream& out, const CampaignTally& tally, const CampaignStart& start) {
    const CampaignFigures figures = figuresOf(tally);
    writeRules(out, tally, start.locale);
    writeOutcomes(out, tally, figures, start);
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
