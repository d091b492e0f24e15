/*
 * Formats the exact odds and the more-than chances as text or as one line of JSON. Chances arrive
 * as shares from 0 to 1 and are scaled to percent only when written, while casualties are
 * percentages already and go out unscaled. The text needs the armies just for unit names and does
 * without them when given null. The JSON takes the setup instead, because the spread of a unit's
 * losses depends on how many soldiers it has.
 */
#include "cli/OddsReport.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session/LossSpreadPresentation.h"
#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "battle/LossSpread.h"
#include "core/JsonWriter.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

// Scales a share to percent, 0.18425 to 18.425, and in writeMoreThanJson divides hundredths back
// to percent.
constexpr double kPercent = 100.0;

// Rounds rather than cuts: 18.4256 with 3 decimals gives 18.426.
std::string fixed(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// Used when no armies are loaded, so units go by position. The 8 in the heading is plain text and
// must change along with kUnitRows.
void writeUnitLosses(std::ostream& out, const std::array<double, kUnitRows>& losses) {
    out << "  expected losses of units 1 to 8:";
    for (const double loss : losses) {
        out << ' ' << fixed(loss, 2);
    }
    out << '\n';
}

void writeNamedUnitLosses(std::ostream& out, const ArmyRecord& army,
                          const std::array<double, kUnitRows>& losses) {
    out << "  expected losses of each unit (had, then lost):\n";
    bool any = false;
    for (int row = 0; row < kUnitRows; ++row) {
        // Unused rows are skipped, but row still indexes both the army and the losses, so each
        // name keeps its own figure.
        if (unitRowInUse(army, row)) {
            any = true;
            out << "    " << unitName(army, row) << ": " << decimalText(army.UnitNum[row]) << ", then "
                << fixed(losses[static_cast<std::size_t>(row)], 2) << '\n';
        }
    }
    if (!any) {
        out << "    no units\n";
    }
}

// wins is a share and gets scaled; casualties is a percentage and must not be.
void writeSide(std::ostream& out, int side, double wins, double casualties,
               const std::array<double, kUnitRows>& losses, const Armies* armies) {
    out << kSideNames[side] << " wins " << fixed(wins * kPercent, 3) << " %, expected casualties "
        << fixed(casualties, 3) << " %\n";
    if (armies != nullptr) {
        writeNamedUnitLosses(out, armies->SideArmy[static_cast<std::size_t>(side)], losses);
    } else {
        writeUnitLosses(out, losses);
    }
}

void writeDistribution(std::ostream& out, std::string_view heading, const std::vector<OddsShare>& shares) {
    out << heading << '\n';
    for (const OddsShare& share : shares) {
        // Values are rounded to whole numbers here, while the JSON passes them on unrounded.
        out << "  " << fixed(share.value, 0) << "\t" << fixed(share.probability * kPercent, 3) << " %\n";
    }
}

// {"10": ..., "50": ..., "90": ...}: percentages as the floats the
// simulation tallies, soldiers as whole numbers.
void writeJsonPercentiles(JsonWriter& json, const LossSpread& spread) {
    // Writes a bare object, so the caller must have just written a key or be inside an array.
    json.beginObject();
    for (const std::int32_t percent : kSpreadPercentiles) {
        const std::int64_t steps = spread.percentile(percent);
        json.key(decimalText(percent));
        // For a spread in hundredths, value() turns the steps into a percentage; otherwise the
        // steps are the soldiers themselves and stay integers.
        spread.step() == LossStep::Hundredth ? json.number(spread.value(steps)) : json.integer(steps);
    }
    json.endObject();
}

// Writes a bare object too: the caller supplies the key, and units must be the same side's
// soldiers.
void writeJsonSide(JsonWriter& json, const ExactOdds& odds, int side,
                   const std::array<std::int32_t, kUnitRows>& units) {
    const bool a = side == 0;
    json.beginObject().key("winsPercent").number((a ? odds.winA : odds.winB) * kPercent);
    json.key("averageCasualties").number(a ? odds.averageCasualtiesA : odds.averageCasualtiesB);
    json.key("expectedLosses").numbers(a ? odds.expectedLossesA : odds.expectedLossesB);
    const LossSpread casualties = casualtySpread(odds, side);
    writeJsonPercentiles(json.key("casualtyPercentiles"), casualties);
    json.key("casualtySd").number(casualties.standardDeviation());
    // Cumulative chances, not separate ones: if casualties of 10 and 20 came with chances 0.25 and
    // 0.75, the pairs would be [10, 100] and [20, 75].
    json.key("atLeast").beginArray();
    for (const LossCount& loss : casualties.counts()) {
        json.beginArray()
            .number(casualties.value(loss.steps))
            .number(casualties.atLeast(loss.steps) * kPercent);
        json.endArray();
    }
    json.endArray().key("lossPercentiles").beginArray();
    // One entry for every row, empty ones included, so the place in the array tells the unit.
    for (const std::int32_t soldiers : units) {
        writeJsonPercentiles(json, unitLossSpread(odds, side, soldiers));
    }
    json.endArray().endObject();
}

// Each share as a [value, percent] pair.
void writeJsonShares(JsonWriter& json, std::string_view key, const std::vector<OddsShare>& shares) {
    json.key(key).beginArray();
    for (const OddsShare& share : shares) {
        // Only the probability is scaled; the value keeps the unit of its distribution.
        json.beginArray().number(share.value).number(share.probability * kPercent).endArray();
    }
    json.endArray();
}

}  // namespace

void writeOddsText(std::ostream& out, const ExactOdds& odds, const Armies* armies) {
    out << "Exact odds of the next battle\n";
    writeSide(out, 0, odds.winA, odds.averageCasualtiesA, odds.expectedLossesA, armies);
    writeSide(out, 1, odds.winB, odds.averageCasualtiesB, odds.expectedLossesB, armies);
    out << "Tie " << fixed(odds.tie * kPercent, 3) << " %\n\n";
    writeDistribution(out, "Margin\tchance", odds.margins);
    out << '\n';
    writeDistribution(out, "Loser's casualties (%)\tchance", odds.loserCasualties);
}

void writeOddsJson(std::ostream& out, const ExactOdds& odds, const BattleSetup& setup) {
    JsonWriter json(out);
    json.beginObject();
    writeJsonSide(json.key("sideA"), odds, 0, setup.unitsA);
    writeJsonSide(json.key("sideB"), odds, 1, setup.unitsB);
    json.key("tiesPercent").number(odds.tie * kPercent);
    writeJsonShares(json, "margins", odds.margins);
    writeJsonShares(json, "loserCasualties", odds.loserCasualties);
    writeJsonShares(json, "victorCasualties", odds.victorCasualties);
    writeJsonShares(json, "casualtiesA", odds.casualtiesA);
    writeJsonShares(json, "casualtiesB", odds.casualtiesB);
    json.endObject();
    out << '\n';
}

void writeMoreThanText(std::ostream& out, const std::vector<MoreThanFigure>& figures) {
    for (const MoreThanFigure& figure : figures) {
        // Prints the percentage as shown, not rebuilt from hundredths, so the reader sees it in
        // its written form.
        out << thresholdLead(figure.side) << ' ' << figure.shown << ' '
            << thresholdUnitText(ThresholdUnit::Percent) << ": " << fixed(figure.chance * kPercent, 3)
            << " %\n";
    }
}

void writeMoreThanJson(std::ostream& out, const std::vector<MoreThanFigure>& figures) {
    JsonWriter json(out);
    json.beginObject();
    for (const MoreThanFigure& figure : figures) {
        // A side without a figure gets no key, and no figures at all give {}. Each side may appear
        // once at most, or its key would repeat.
        json.key(figure.side == 0 ? "sideA" : "sideB").beginObject();
        // 3300 hundredths / 100 = 33.
        json.key("moreThanPercent").number(static_cast<double>(figure.hundredths) / kPercent);
        json.key("chancePercent").number(figure.chance * kPercent).endObject();
    }
    json.endObject();
    out << '\n';
}

}  // namespace haldrim
