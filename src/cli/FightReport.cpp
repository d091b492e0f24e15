#include "cli/FightReport.h"

#include <charconv>
#include <ostream>
#include <string>
#include <string_view>

#include "battle/CombatTab.h"
#include "cli/JsonText.h"
#include "core/LineReader.h"

namespace haldrim {

namespace {

constexpr std::string_view kSideNames[] = {"Side A", "Side B"};
constexpr std::string_view kJsonSideKeys[] = {"sideA", "sideB"};

std::string_view naturalName(NaturalRoll natural) {
    switch (natural) {
        case NaturalRoll::One:
            return "one";
        case NaturalRoll::Twenty:
            return "twenty";
        case NaturalRoll::None:
            break;
    }
    return "none";
}

// The float as it reads back, without trailing digits of its double.
std::string floatText(float x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), x);
    return {buffer, result.ptr};
}

std::string signedText(std::int32_t x) {
    return x > 0 ? "+" + std::to_string(x) : std::to_string(x);
}

bool rowShown(const BattleRecord& record, int side, int row) {
    const BattleSideRecord& entry = record.sides[side];
    return !unitNameOf(record, side, row).empty() || entry.had[row] != 0 || entry.losses[row] != 0;
}

void writeIndented(std::ostream& out, std::string_view text) {
    LineReader lines(text);
    while (!lines.atEnd()) {
        out << "  " << lines.next() << '\n';
    }
}

void writeLosses(std::ostream& out, const BattleRecord& record, int side) {
    const BattleSideRecord& entry = record.sides[side];
    out << "Losses of " << armyNameOf(record, side) << " (" << kSideNames[side] << ")"
        << (entry.applied ? ", applied" : "") << ":\n";
    for (int row = 0; row < kUnitRows; ++row) {
        if (rowShown(record, side, row)) {
            out << "  " << unitNameOf(record, side, row) << ": " << entry.losses[row] << " of "
                << entry.had[row] << '\n';
        }
    }
}

void writeJsonSide(std::ostream& out, const BattleRecord& record, int side) {
    const BattleSideRecord& entry = record.sides[side];
    out << jsonString(kJsonSideKeys[side]) << ":{\"name\":" << jsonString(armyNameOf(record, side))
        << ",\"total\":" << jsonString(entry.total) << ",\"die\":" << entry.die
        << ",\"result\":" << entry.result << ",\"applied\":" << (entry.applied ? "true" : "false")
        << ",\"units\":[";
    for (int row = 0; row < kUnitRows; ++row) {
        out << (row == 0 ? "" : ",") << "{\"name\":" << jsonString(unitNameOf(record, side, row))
            << ",\"had\":" << entry.had[row] << ",\"losses\":" << entry.losses[row] << '}';
    }
    out << "]}";
}

std::string documentText(const SharedRichDocument& document) {
    return document ? plainText(*document) : std::string();
}

}  // namespace

void writeFightText(std::ostream& out, const BattleRecord& record) {
    out << armyNameOf(record, 0) << " (Side A) against " << armyNameOf(record, 1) << " (Side B)\n";
    for (int side = 0; side < 2; ++side) {
        const BattleSideRecord& entry = record.sides[side];
        out << kSideNames[side] << ": die " << entry.die << " + total " << entry.total << " = "
            << entry.result << '\n';
    }
    if (record.winSide == kTie) {
        out << kTieText << '\n';
    } else {
        out << kSideNames[record.winSide] << " won by " << record.margin << ".\n";
    }
    writeIndented(out, documentText(record.outcome));
    const int loser = loserSide(record.winSide);
    const int victor = victorSide(record.winSide);
    out << "Loser's casualties (" << kSideNames[loser] << "): " << record.loserCasualties << "%\n";
    out << "Victor's roll: " << record.victorRoll << " (die " << record.victorRoll - record.casualtyRollBonus
        << ", bonus " << signedText(record.casualtyRollBonus) << ")";
    if (record.natural != NaturalRoll::None) {
        out << ", natural " << naturalName(record.natural);
    }
    if (record.secondVictorRoll) {
        out << "; second roll " << *record.secondVictorRoll;
    }
    out << '\n';
    out << "Victor's share: " << record.victorShare << "% of the loser's casualties\n";
    out << "Victor's casualties (" << kSideNames[victor] << "): " << floatText(record.victorCasualties)
        << "%\n";
    writeLosses(out, record, 0);
    writeLosses(out, record, 1);
}

void writeFightJson(std::ostream& out, const BattleRecord& record) {
    out << '{';
    writeJsonSide(out, record, 0);
    out << ',';
    writeJsonSide(out, record, 1);
    out << ",\"winSide\":" << record.winSide << ",\"margin\":" << record.margin
        << ",\"outcome\":" << jsonString(documentText(record.outcome)) << ",\"outcomeEmphasis\":"
        << jsonString(record.outcome ? emphasisedText(*record.outcome) : std::string())
        << ",\"loserCasualties\":" << record.loserCasualties
        << ",\"casualtyRollBonus\":" << record.casualtyRollBonus << ",\"victorRoll\":" << record.victorRoll
        << ",\"natural\":" << jsonString(naturalName(record.natural)) << ",\"secondVictorRoll\":"
        << (record.secondVictorRoll ? std::to_string(*record.secondVictorRoll) : std::string("null"))
        << ",\"victorShare\":" << record.victorShare
        << ",\"victorCasualties\":" << jsonNumber(static_cast<double>(record.victorCasualties))
        << ",\"victorDescription\":" << jsonString(documentText(record.victorDescription)) << "}\n";
}

}  // namespace haldrim
