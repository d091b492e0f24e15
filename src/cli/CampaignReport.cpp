/*
 * Writes a campaign tally either as text for a terminal or as one line of JSON. Both forms take
 * their percentages and averages from figuresOf, so they agree with each other. The text form
 * first passes the army and unit names through terminalText, while the JSON form gives the writer
 * the names as stored. The JSON helpers share one writer and write in the order they are called,
 * so each must close what it opens before it returns.
 */
#include "cli/CampaignReport.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session/CampaignSummary.h"
#include "session/UnitRows.h"

#include "cli/TerminalText.h"
#include "core/JsonWriter.h"

namespace haldrim {

namespace {

// Indexed by side, so Side A's key must stay first.
constexpr std::array<std::string_view, 2> kSideKeys{"sideA", "sideB"};

// Width is counted in bytes, and a text already as wide is returned whole, never cut, so a long
// figure pushes its row out of line.
std::string padLeft(std::string text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void writeBattleTable(std::ostream& out, const CampaignFigures& figures, const NumberLocale& locale) {
    constexpr std::size_t kColumn = 18;
    out << "After battle" << padLeft("Campaigns ended", kColumn) << padLeft("Side A stands", kColumn)
        << padLeft("Side B stands", kColumn) << '\n';
    // Index k holds the figures after battle k + 1. Both sides' standingAfterPercent are read by
    // the same index, so they must be at least as long as endedAfterPercent.
    for (std::size_t k = 0; k < figures.endedAfterPercent.size(); ++k) {
        // 12 is the length of the heading "After battle", which keeps the numbers right-aligned
        // under it.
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
            // Unused rows are skipped here, while the JSON report writes all of them.
            if (!unitRowInUse(army, row)) {
                continue;
            }
            any = true;
            // The first number is the head count at the start, a whole number; the second is an
            // average over campaigns and so has a decimal.
            out << "   " << unitName(army, row) << ": " << decimalText(army.UnitNum[row]) << ", then "
                << formatOneDecimal(figures.sides[side].averageSurvivors[row], start.locale) << '\n';
        }
        if (!any) {
            out << "   no units\n";
        }
    }
}

// A figure's 95 % interval as [low, high].
void writeInterval(JsonWriter& json, const Interval95& interval) {
    json.numbers(interval);
}

void writeIntervals(JsonWriter& json, const std::vector<Interval95>& intervals) {
    json.beginArray();
    for (const Interval95& interval : intervals) {
        writeInterval(json, interval);
    }
    json.endArray();
}

// Campaigns by why they ended for this side: its own endings, then those it shared.
void writeEndedByJson(JsonWriter& json, const CampaignTally& tally, int side) {
    // The first three counts are this side's own. bothFell and cap belong to the whole tally and
    // appear with the same numbers under both sides, so adding the two sides together would count
    // them twice.
    const CampaignSideTally& own = tally.sides[side];
    json.beginObject().key("annihilated").integer(static_cast<std::int64_t>(own.endedBy[kEndedAnnihilated]));
    json.key("broken").integer(static_cast<std::int64_t>(own.endedBy[kEndedBroken]));
    json.key("withdrew").integer(static_cast<std::int64_t>(own.endedBy[kEndedWithdrew]));
    json.key("bothFell").integer(static_cast<std::int64_t>(tally.bothFell));
    json.key("cap").integer(static_cast<std::int64_t>(tally.capReached)).endObject();
}

void writeSideJson(JsonWriter& json, const CampaignTally& tally, int side, const ArmyRecord& army) {
    // The figures are worked out from the tally here, so the caller passes only the tally and the
    // side.
    const CampaignFigures all = figuresOf(tally);
    const CampaignSideFigures& figures = all.sides[side];
    json.beginObject().key("name").string(army.ArmyName);
    json.key("lastStandingPercent").number(figures.lastStandingPercent);
    // key() writes the name and returns the writer, and the helper then supplies the value.
    // Nothing may be written between the two.
    writeInterval(json.key("lastStandingPercentCi95"), figures.lastStandingCi95);
    json.key("standingAfterPercent").numbers(figures.standingAfterPercent);
    writeIntervals(json.key("standingAfterPercentCi95"), figures.standingAfterCi95);
    json.key("units").beginArray();
    // Every row is written, used or not, so a unit's place in the array is its row on the form.
    for (int row = 0; row < kUnitRows; ++row) {
        json.beginObject().key("name").string(army.UnitType[row]).key("soldiers").integer(army.UnitNum[row]);
        json.key("averageSurvivors").number(figures.averageSurvivors[row]);
        writeInterval(json.key("averageSurvivorsCi95"), figures.averageSurvivorsCi95[row]);
        json.endObject();
    }
    json.endArray();
    json.key("breakAtPercent").number(tally.rules[side].breakAtPercent);
    json.key("withdraw").string(withdrawalText(tally.rules[side]));
    writeEndedByJson(json.key("endedBy"), tally, side);
    // The three percentiles are unpacked by position, lowest first, and must stay in the order
    // 10th, median, 90th.
    const auto& [low, median, high] = figures.soldiersLeftPercentiles;
    json.key("survivorPercentiles").beginObject().key("p10").number(low).key("median").number(median);
    // The first endObject closes survivorPercentiles, the second the side's object opened at the
    // top.
    json.key("p90").number(high).endObject().endObject();
}

}  // namespace

void writeCampaignText(std::ostream& out, const CampaignTally& tally, const CampaignStart& named) {
    // The armies are reached through a const reference, so the names are changed in a copy. This
    // has to happen before any line is made, since the outcome and ending lines carry the names
    // too.
    Armies shown = named.armies;
    for (ArmyRecord& army : shown.SideArmy) {
        army.ArmyName = terminalText(army.ArmyName);
        for (std::string& unit : army.UnitType) {
            unit = terminalText(unit);
        }
    }
    // Refers to the local copy rather than holding one, so it must not outlive this function. From
    // here on `start` is used in place of `named`, whose names are unchanged.
    const CampaignStart start{shown, named.locale};
    const CampaignFigures figures = figuresOf(tally);
    out << campaignRulesLine(tally, start.locale) << "\n\n";
    for (const std::string& line : campaignOutcomeLines(tally, start.armies, start.locale)) {
        out << line << '\n';
    }
    for (const std::string& line : campaignEndingLines(tally, start.armies, start.locale)) {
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
    // Kept for the runs it always described: one break point for both sides.
    if (tally.rules[0].breakAtPercent == tally.rules[1].breakAtPercent) {
        // With break points of 30 and 50 this key is left out. Each side's object has its own
        // breakAtPercent in either case.
        json.key("breakAtPercent").number(tally.rules[0].breakAtPercent);
    }
    for (int side = 0; side < 2; ++side) {
        writeSideJson(json.key(kSideKeys[side]), tally, side, start.armies.SideArmy[side]);
    }
    // These figures concern both sides at once, so they stand beside the side objects rather than
    // in them.
    json.key("neitherPercent").number(figures.neitherPercent);
    writeInterval(json.key("neitherPercentCi95"), figures.neitherCi95);
    json.key("bothFellPercent").number(figures.bothFellPercent);
    writeInterval(json.key("bothFellPercentCi95"), figures.bothFellCi95);
    json.key("capReachedPercent").number(figures.capReachedPercent);
    writeInterval(json.key("capReachedPercentCi95"), figures.capReachedCi95);
    json.key("averageBattles").number(figures.averageBattles);
    writeInterval(json.key("averageBattlesCi95"), figures.averageBattlesCi95);
    json.key("endedAfterPercent").numbers(figures.endedAfterPercent);
    writeIntervals(json.key("endedAfterPercentCi95"), figures.endedAfterCi95);
    // Both keys appear only for a stopped run. A reader must take their absence as a run that
    // fought all it was asked for.
    if (tally.campaigns < tally.asked) {
        json.key("stopped").boolean(true).key("campaignsAsked").integer(tally.asked);
    }
    json.endObject();
    // Ends the line, so that the output of several runs can be read one object per line.
    out << '\n';
}

}  // namespace haldrim
