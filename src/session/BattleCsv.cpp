/*
 * Writes battles as CSV: one heading row, then one row per battle. headingRow and battleRow build
 * their columns separately and nothing ties them together, so a column added, moved or dropped in
 * one needs the same in the other. The order is the battle and its armies, four columns per side,
 * the outcome of the battle, and then three columns for each unit of each side.
 */
#include "session/BattleCsv.h"

#include <string_view>

#include "session/CsvRow.h"

#include "battle/CombatTab.h"

namespace haldrim {

namespace {

constexpr std::string_view kFirstHeadings[] = {"Battle", "Side A army", "Side B army"};
// Each begins with a space because it is appended to the side's name.
constexpr std::string_view kSideHeadings[] = {" total", " die", " result", " applied"};
constexpr std::string_view kBattleHeadings[] = {"Winner",
                                                "Margin",
                                                "Outcome",
                                                "Outcome emphasis",
                                                "Loser's casualties %",
                                                "Victor's roll bonus",
                                                "Victor's roll",
                                                "Natural roll",
                                                "Second victor's roll",
                                                "Victor's share %",
                                                "Victor's casualties %",
                                                "Victor's description"};

// Has 3 + 2 * 4 + 12 columns before the units, and battleRow fills the same 23.
std::string headingRow() {
    CsvRow row;
    for (const std::string_view heading : kFirstHeadings) {
        row.add(heading);
    }
    for (const std::string_view side : kSideNames) {
        for (const std::string_view heading : kSideHeadings) {
            row.add(std::string(side) + std::string(heading));
        }
    }
    for (const std::string_view heading : kBattleHeadings) {
        row.add(heading);
    }
    for (const std::string_view side : kSideNames) {
        // Headings count units from 1 and the record from 0, so the columns of unit 1 hold had[0]
        // and losses[0].
        for (int unit = 1; unit <= kUnitRows; ++unit) {
            const std::string name = std::string(side) + " unit " + std::to_string(unit);
            row.add(name);
            row.add(name + " had");
            row.add(name + " losses");
        }
    }
    return row.finish();
}

// Anything that is neither a tie nor a win for Side A is given the second side's name.
std::string_view winnerText(std::int32_t winSide) {
    return winSide == kTie ? std::string_view("Tie") : kSideNames[winSide == kSideAWon ? 0 : 1];
}

std::string battleRow(const BattleRecord& record, std::int32_t number) {
    CsvRow row;
    row.add(number);
    row.addText(armyNameOf(record, 0));
    row.addText(armyNameOf(record, 1));
    for (const BattleSideRecord& side : record.sides) {
        row.add(side.total);
        // A side without a die leaves its cell empty, which keeps it apart from a rolled number
        // and the later columns in place.
        row.add(side.die ? std::to_string(*side.die) : std::string());
        row.add(side.result);
        row.add(side.applied ? "yes" : "no");
    }
    row.add(winnerText(record.winSide));
    row.add(record.margin);
    row.addText(plainText(record.outcome));
    row.addText(emphasisedText(record.outcome));
    row.add(record.loserCasualties);
    row.add(record.casualtyRollBonus);
    row.add(record.victorRoll);
    // No natural roll leaves the cell empty instead of naming it, as does a missing second roll
    // below.
    row.add(record.natural == NaturalRoll::None ? std::string_view() : naturalRollName(record.natural));
    row.add(record.secondVictorRoll ? std::to_string(*record.secondVictorRoll) : std::string());
    row.add(record.victorShare);
    row.add(victorCasualtiesText(record));
    row.addText(plainText(record.victorDescription));
    // Every unit row is written, even one without soldiers, so that all battles have the same
    // columns.
    for (int side = 0; side < 2; ++side) {
        for (int unit = 0; unit < kUnitRows; ++unit) {
            row.addText(unitNameOf(record, side, unit));
            row.add(record.sides[side].had[unit]);
            row.add(record.sides[side].losses[unit]);
        }
    }
    return row.finish();
}

}  // namespace

// The number comes with each battle and not from its position, so a selection keeps its own
// numbering. Without battles the result is the heading row alone.
std::string battlesCsv(const std::vector<NumberedBattle>& battles) {
    std::string csv = headingRow();
    for (const NumberedBattle& battle : battles) {
        csv += battleRow(battle.record, battle.number);
    }
    return csv;
}

}  // namespace haldrim
