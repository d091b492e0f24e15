#include "cli/FightReport.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "battle/BattleAccount.h"
#include "cli/JsonText.h"
#include "cli/TerminalText.h"

namespace haldrim {

namespace {

constexpr std::string_view kJsonSideKeys[] = {"sideA", "sideB"};

void writeJsonSide(std::ostream& out, const BattleRecord& record, int side) {
    const BattleSideRecord& entry = record.sides[side];
    out << jsonString(kJsonSideKeys[side]) << ":{\"name\":" << jsonString(armyNameOf(record, side))
        << ",\"total\":" << jsonString(entry.total) << ",\"die\":";
    // A fight rolls every die; only a result typed by hand has none.
    if (entry.die) {
        out << *entry.die;
    } else {
        out << "null";
    }
    out << ",\"result\":" << entry.result << ",\"applied\":" << (entry.applied ? "true" : "false")
        << ",\"units\":[";
    for (int row = 0; row < kUnitRows; ++row) {
        out << (row == 0 ? "" : ",") << "{\"name\":" << jsonString(unitNameOf(record, side, row))
            << ",\"had\":" << entry.had[row] << ",\"losses\":" << entry.losses[row] << '}';
    }
    out << "]}";
}

}  // namespace

void writeFightText(std::ostream& out, const BattleRecord& record) {
    BattleRoster shown;
    for (int side = 0; side < 2; ++side) {
        shown.armyNames[side] = terminalText(armyNameOf(record, side));
        for (int row = 0; row < kUnitRows; ++row) {
            shown.unitNames[side][row] = terminalText(unitNameOf(record, side, row));
        }
    }
    BattleRecord told = record;
    told.roster = std::make_shared<const BattleRoster>(std::move(shown));
    out << battleAccountText(told);
}

void writeFightJson(std::ostream& out, const BattleRecord& record) {
    out << '{';
    writeJsonSide(out, record, 0);
    out << ',';
    writeJsonSide(out, record, 1);
    out << ",\"winSide\":" << record.winSide << ",\"margin\":" << record.margin
        << ",\"outcome\":" << jsonString(plainText(record.outcome))
        << ",\"outcomeEmphasis\":" << jsonString(emphasisedText(record.outcome))
        << ",\"loserCasualties\":" << record.loserCasualties
        << ",\"casualtyRollBonus\":" << record.casualtyRollBonus << ",\"victorRoll\":" << record.victorRoll
        << ",\"natural\":" << jsonString(naturalRollName(record.natural)) << ",\"secondVictorRoll\":"
        << (record.secondVictorRoll ? std::to_string(*record.secondVictorRoll) : std::string("null"))
        << ",\"victorShare\":" << record.victorShare
        << ",\"victorCasualties\":" << jsonNumber(static_cast<double>(record.victorCasualties))
        << ",\"victorDescription\":" << jsonString(plainText(record.victorDescription)) << "}\n";
}

}  // namespace haldrim
