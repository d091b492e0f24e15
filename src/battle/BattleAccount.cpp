/*
 * Turns a finished BattleRecord into sentences, in two stages. battleAccountOf builds each
 * sentence separately, so that a caller can lay them out itself, and battleAccountText joins those
 * same sentences into indented lines. Both work from the record alone and never read the form, so
 * an old battle can be told again at any time.
 */
#include "battle/BattleAccount.h"

#include <string_view>

#include "battle/CombatTab.h"
#include "core/LineReader.h"

namespace haldrim {

namespace {

// Zero and negative numbers need no added sign: 5 gives "+5", 0 gives "0" and -5 gives "-5".
std::string signedText(std::int32_t x) {
    return x > 0 ? "+" + std::to_string(x) : std::to_string(x);
}

std::string sideOf(int side) {
    return " (" + std::string(kSideNames[side]) + ")";
}

// The optional parts appear only when the record has them. A roll of 25 with die 20, bonus 5 and a
// second roll of 12 reads "Victor's roll: 25 (die 20, bonus +5), natural twenty; second roll 12";
// a typed 25 reads "Victor's roll: 25 (bonus +5)".
std::string victorRollText(const BattleRecord& record) {
    std::string text = "Victor's roll: " + std::to_string(record.victorRoll) + " (";
    if (record.victorDie) {
        text += "die " + std::to_string(*record.victorDie) + ", ";
    }
    text += "bonus " + signedText(record.casualtyRollBonus) + ")";
    if (record.natural != NaturalRoll::None) {
        text += ", natural " + std::string(naturalRollName(record.natural));
    }
    if (record.secondVictorRoll) {
        text += "; second roll " + std::to_string(*record.secondVictorRoll);
    }
    return text;
}

// A row is dropped only if its name is empty and both figures are zero, so soldiers without a name
// still show. Dropping rows shifts the later ones: a position in the result is not a unit row.
std::vector<UnitLossLine> lossesOf(const BattleRecord& record, int side) {
    std::vector<UnitLossLine> lines;
    const BattleSideRecord& entry = record.sides[side];
    for (int row = 0; row < kUnitRows; ++row) {
        const std::string& name = unitNameOf(record, side, row);
        if (!name.empty() || entry.had[row] != 0 || entry.losses[row] != 0) {
            lines.push_back({name, entry.had[row], entry.losses[row]});
        }
    }
    return lines;
}

}  // namespace

BattleAccount battleAccountOf(const BattleRecord& record) {
    BattleAccount account;
    account.armies = armyNameOf(record, 0) + sideOf(0) + " against " + armyNameOf(record, 1) + sideOf(1);
    for (int side = 0; side < 2; ++side) {
        const BattleSideRecord& entry = record.sides[side];
        // A result not rolled in this battle stands as it was typed.
        account.rolls[side] = std::string(kSideNames[side]) + ": " +
                              (entry.die ? "die " + std::to_string(*entry.die) + " + total " + entry.total +
                                               " = " + std::to_string(entry.result)
                                         : std::to_string(entry.result) + " (total " + entry.total + ")");
        account.lossesOf[side] =
            "Losses of " + armyNameOf(record, side) + sideOf(side) + (entry.applied ? ", applied" : "");
        account.losses[side] = lossesOf(record, side);
    }
    // A tie has no margin to tell, so its caption stands alone.
    account.winner = record.winSide == kTie ? std::string(kTieText)
                                            : std::string(kSideNames[victorSide(record.winSide)]) +
                                                  " won by " + std::to_string(record.margin) + ".";
    account.outcome = plainText(record.outcome);
    account.loserCasualties = "Loser's casualties" + sideOf(loserSide(record.winSide)) + ": " +
                              std::to_string(record.loserCasualties) + "%";
    account.victorRoll = victorRollText(record);
    account.victorShare =
        "Victor's share: " + std::to_string(record.victorShare) + "% of the loser's casualties";
    account.victorCasualties = "Victor's casualties" + sideOf(victorSide(record.winSide)) + ": " +
                               victorCasualtiesText(record) + "%";
    return account;
}

std::string battleAccountText(const BattleRecord& record) {
    const BattleAccount account = battleAccountOf(record);
    std::string text =
        account.armies + '\n' + account.rolls[0] + '\n' + account.rolls[1] + '\n' + account.winner + '\n';
    // The outcome may hold several paragraphs separated by line breaks; reading it line by line
    // indents each of them, not just the first.
    LineReader lines(account.outcome);
    while (!lines.atEnd()) {
        text += "  ";
        text += lines.next();
        text += '\n';
    }
    for (const std::string* line :
         {&account.loserCasualties, &account.victorRoll, &account.victorShare, &account.victorCasualties}) {
        text += *line + '\n';
    }
    // A side without unit lines still gets its heading, so the text has both sides in a fixed
    // order.
    for (int side = 0; side < 2; ++side) {
        text += account.lossesOf[side] + ":\n";
        for (const UnitLossLine& unit : account.losses[side]) {
            text += "  " + unit.name + ": " + std::to_string(unit.losses) + " of " +
                    std::to_string(unit.had) + '\n';
        }
    }
    return text;
}

}  // namespace haldrim
