#include "cli/OddsReport.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/JsonText.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;

std::string fixed(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

void writeSide(std::ostream& out, std::string_view side, double wins, double casualties,
               const std::array<double, kUnitRows>& losses) {
    out << side << " wins " << fixed(wins * kPercent, 3) << " %, expected casualties " << fixed(casualties, 3)
        << " %\n  expected losses of units 1 to 8:";
    for (const double loss : losses) {
        out << ' ' << fixed(loss, 2);
    }
    out << '\n';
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

void writeOddsText(std::ostream& out, const ExactOdds& odds) {
    out << "Exact odds of the next battle\n";
    writeSide(out, "Side A", odds.winA, odds.averageCasualtiesA, odds.expectedLossesA);
    writeSide(out, "Side B", odds.winB, odds.averageCasualtiesB, odds.expectedLossesB);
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
