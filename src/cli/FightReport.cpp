/*
 * Writes one battle's record, either as an account for a reader or as a line of JSON. For the
 * reader, the names pass through terminalText into a copy of the record, which battleAccountText
 * then words. The JSON is written here field by field, with one JsonWriter carried through both
 * sides and the fields they share.
 */
#include "cli/FightReport.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "battle/BattleAccount.h"
#include "cli/TerminalText.h"
#include "core/JsonWriter.h"

namespace haldrim {

namespace {

constexpr std::string_view kJsonSideKeys[] = {"sideA", "sideB"};

// Adds one keyed member, so the writer must stand inside an open object when this is called.
void writeJsonSide(JsonWriter& json, const BattleRecord& record, int side) {
    const BattleSideRecord& entry = record.sides[side];
    json.key(kJsonSideKeys[side]).beginObject();
    json.key("name").string(armyNameOf(record, side)).key("total").string(entry.total).key("die");
    // A fight rolls every die; only a result typed by hand has none.
    entry.die ? json.integer(*entry.die) : json.null();
    json.key("result").integer(entry.result).key("applied").boolean(entry.applied);
    json.key("units").beginArray();
    // Unused rows are written too, so a unit's place in the array is its row.
    for (int row = 0; row < kUnitRows; ++row) {
        json.beginObject().key("name").string(unitNameOf(record, side, row));
        json.key("had").integer(entry.had[row]).key("losses").integer(entry.losses[row]).endObject();
    }
    json.endArray().endObject();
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
    // The copy gets a roster of its own, so the caller's record keeps the names as they were.
    BattleRecord told = record;
    told.roster = std::make_shared<const BattleRoster>(std::move(shown));
    out << battleAccountText(told);
}

void writeFightJson(std::ostream& out, const BattleRecord& record) {
    JsonWriter json(out);
    json.beginObject();
    writeJsonSide(json, record, 0);
    writeJsonSide(json, record, 1);
    json.key("winSide").integer(record.winSide).key("margin").integer(record.margin);
    json.key("outcome").string(plainText(record.outcome));
    json.key("outcomeEmphasis").string(emphasisedText(record.outcome));
    json.key("loserCasualties").integer(record.loserCasualties);
    json.key("casualtyRollBonus").integer(record.casualtyRollBonus);
    json.key("victorRoll").integer(record.victorRoll);
    // The key is written here and its value by the next statement; without a second roll that
    // value is null, so readers find the key either way.
    json.key("natural").string(naturalRollName(record.natural)).key("secondVictorRoll");
    record.secondVictorRoll ? json.integer(*record.secondVictorRoll) : json.null();
    json.key("victorShare").integer(record.victorShare);
    json.key("victorCasualties").number(static_cast<double>(record.victorCasualties));
    json.key("victorDescription").string(plainText(record.victorDescription));
    json.endObject();
    out << '\n';
}

}  // namespace haldrim
