#include "cli/OddsReport.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CombatTab.h"
#include "cli/JsonText.h"
#include "core/NumberText.h"
#include "ui/UnitRows.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;

std::string fixed(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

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
        out << "  " << fixed(share.value, 0) << "\t" << fixed(share.probability * kPercent, 3) << " %\n";
    }
}

void writeJsonSide(std::ostream& out, double wins, double casualties,
                   const std::array<double, kUnitRows>& losses) {
    out << "{\"winsPercent\":" << jsonNumber(wins * kPercent)
        << ",\"averageCasualties\":" << jsonNumber(casualties) << ",\"expectedLosses\":[";
    for (std::size_t i = 0; i < losses.size(); ++i) {
        out << (i == 0 ? "" : ",") << jsonNumber(losses[i]);
    }
    out << "]}";
}

void writeJsonShares(std::ostream& out, std::string_view key, const std::vector<OddsShare>& shares) {
    out << ",\"" << key << "\":[";
    for (std::size_t i = 0; i < shares.size(); ++i) {
        out << (i == 0 ? "[" : ",[") << jsonNumber(shares[i].value) << ','
            << jsonNumber(shares[i].probability * kPercent) << ']';
    }
    out << ']';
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

void writeOddsJson(std::ostream& out, const ExactOdds& odds) {
    out << "{\"sideA\":";
    writeJsonSide(out, odds.winA, odds.averageCasualtiesA, odds.expectedLossesA);
    out << ",\"sideB\":";
    writeJsonSide(out, odds.winB, odds.averageCasualtiesB, odds.expectedLossesB);
    out << ",\"tiesPercent\":" << jsonNumber(odds.tie * kPercent);
    writeJsonShares(out, "margins", odds.margins);
    writeJsonShares(out, "loserCasualties", odds.loserCasualties);
    writeJsonShares(out, "victorCasualties", odds.victorCasualties);
    writeJsonShares(out, "casualtiesA", odds.casualtiesA);
    writeJsonShares(out, "casualtiesB", odds.casualtiesB);
    out << "}\n";
}

}  // namespace haldrim
