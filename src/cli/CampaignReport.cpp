#include "cli/CampaignReport.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session/CampaignSummary.h"
#include "session/UnitRows.h"

#include "cli/JsonWriter.h"
#include "cli/TerminalText.h"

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

void writeSideJson(JsonWriter& json, const CampaignSideFigures& figures, const ArmyRecord& army) {
    json.beginObject().key("name").string(army.ArmyName);
    json.key("lastStandingPercent").number(figures.lastStandingPercent);
    json.key("standingAfterPercent").numbers(figures.standingAfterPercent);
    json.key("units").beginArray();
    for (int row = 0; row < kUnitRows; ++row) {
        json.beginObject().key("name").string(army.UnitType[row]).key("soldiers").integer(army.UnitNum[row]);
        json.key("averageSurvivors").number(figures.averageSurvivors[row]).endObject();
    }
    json.endArray().endObject();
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
    JsonWriter json(out);
    json.beginObject().key("campaigns").integer(tally.campaigns).key("maxBattles").integer(tally.maxBattles);
    json.key("breakAtPercent").number(tally.breakAtPercent);
    for (int side = 0; side < 2; ++side) {
        writeSideJson(json.key(kSideKeys[side]), figures.sides[side], start.armies.SideArmy[side]);
    }
    json.key("neitherPercent").number(figures.neitherPercent);
    json.key("bothFellPercent").number(figures.bothFellPercent);
    json.key("capReachedPercent").number(figures.capReachedPercent);
    json.key("averageBattles").number(figures.averageBattles);
    json.key("endedAfterPercent").numbers(figures.endedAfterPercent);
    if (tally.campaigns < tally.asked) {
        json.key("stopped").boolean(true).key("campaignsAsked").integer(tally.asked);
    }
    json.endObject();
    out << '\n';
}

}  // namespace haldrim
