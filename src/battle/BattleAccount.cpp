/*
 * Turns a recorded battle into finished sentences. battleAccountOf fills one string per statement
 * from the record alone, without touching the form, and battleAccountText strings those together
 * as indented lines. The wording sits in numbered patterns that pass through the text lookup, so a
 * sentence is composed whole and not glued from translated pieces. Both functions leave the record
 * unchanged.
 */
#include "battle/BattleAccount.h"

#include <string_view>

#include "battle/CombatTab.h"
#include "core/LineReader.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kArmyOfSide[] = "%1 (%2)";
// The numbers tie each slot to a position in the value list at the call, so a pattern and its call
// must change together.
constexpr char kRolled[] = "%1: die %2 + total %3 = %4";
constexpr char kTyped[] = "%1: %2 (total %3)";
constexpr char kLossesOf[] = "Losses of %1";
constexpr char kAppliedLossesOf[] = "Losses of %1, applied";
constexpr char kWonBy[] = "%1 won by %2.";
constexpr char kLoserCasualties[] = "Loser's casualties (%1): %2%";
constexpr char kVictorRollWithDie[] = "Victor's roll: %1 (die %2, bonus %3)";
constexpr char kVictorRoll[] = "Victor's roll: %1 (bonus %2)";
constexpr char kNatural[] = "%1, natural %2";
constexpr char kSecondRoll[] = "%1; second roll %2";
constexpr char kVictorShare[] = "Victor's share: %1% of the loser's casualties";
constexpr char kVictorCasualties[] = "Victor's casualties (%1): %2%";
constexpr char kUnitLosses[] = "%1: %2 of %3";

// The values are views: the strings behind them must live until the call returns, which
// temporaries written inside the braces do.
std::string shown(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return lookUpComposed(textContext::kReport, pattern, values);
}

// Only a positive number needs its sign added: 3 gives "+3", 0 gives "0", and -2 brings its own
// minus.
std::string signedText(std::int32_t x) {
    return x > 0 ? "+" + std::to_string(x) : std::to_string(x);
}

std::string armyOfSide(const BattleRecord& record, int side) {
    return shown(kArmyOfSide, {armyNameOf(record, side), shownSideName(side)});
}

// Built from the inside out: each optional part wraps the text so far as value %1 of the next
// pattern. A roll of 23 with die 20, bonus 3 and a second roll of 12 ends as "Victor's roll: 23
// (die 20, bonus +3), natural twenty; second roll 12" in the patterns' own wording.
std::string victorRollText(const BattleRecord& record) {
    const std::string roll = std::to_string(record.victorRoll);
    const std::string bonus = signedText(record.casualtyRollBonus);
    std::string text = record.victorDie
                           ? shown(kVictorRollWithDie, {roll, std::to_string(*record.victorDie), bonus})
                           : shown(kVictorRoll, {roll, bonus});
    if (record.natural != NaturalRoll::None) {
        text = shown(kNatural, {text, lookUpText(textContext::kReport, naturalRollName(record.natural))});
    }
    if (record.secondVictorRoll) {
        text = shown(kSecondRoll, {text, std::to_string(*record.secondVictorRoll)});
    }
    return text;
}

std::vector<UnitLossLine> lossesOf(const BattleRecord& record, int side) {
    std::vector<UnitLossLine> lines;
    const BattleSideRecord& entry = record.sides[side];
    for (int row = 0; row < kUnitRows; ++row) {
        const std::string& name = unitNameOf(record, side, row);
        // A row is dropped only when it has neither a name nor figures. A nameless row with
        // soldiers or losses stays, so that no loss disappears from the account.
        if (!name.empty() || entry.had[row] != 0 || entry.losses[row] != 0) {
            lines.push_back({name, entry.had[row], entry.losses[row]});
        }
    }
    return lines;
}

}  // namespace

BattleAccount battleAccountOf(const BattleRecord& record) {
    BattleAccount account;
    account.armies = shown(kArmiesAgainst, {armyOfSide(record, 0), armyOfSide(record, 1)});
    for (int side = 0; side < 2; ++side) {
        const BattleSideRecord& entry = record.sides[side];
        const std::string sideName = shownSideName(side);
        const std::string result = std::to_string(entry.result);
        // A result not rolled in this battle stands as it was typed.
        account.rolls[side] =
            entry.die ? shown(kRolled, {sideName, std::to_string(*entry.die), entry.total, result})
                      : shown(kTyped, {sideName, result, entry.total});
        account.lossesOf[side] =
            shown(entry.applied ? kAppliedLossesOf : kLossesOf, {armyOfSide(record, side)});
        account.losses[side] = lossesOf(record, side);
    }
    // A tie has no winner to name and takes the form's own caption instead, looked up in the
    // form's context, not the report's.
    account.winner =
        record.winSide == kTie
            ? lookUpText(textContext::kForm, kTieText)
            : shown(kWonBy, {shownSideName(victorSide(record.winSide)), std::to_string(record.margin)});
    account.outcome = plainText(record.outcome);
    account.loserCasualties = shown(
        kLoserCasualties, {shownSideName(loserSide(record.winSide)), std::to_string(record.loserCasualties)});
    account.victorRoll = victorRollText(record);
    account.victorShare = shown(kVictorShare, {std::to_string(record.victorShare)});
    account.victorCasualties =
        shown(kVictorCasualties, {shownSideName(victorSide(record.winSide)), victorCasualtiesText(record)});
    return account;
}

std::string battleAccountText(const BattleRecord& record) {
    const BattleAccount account = battleAccountOf(record);
    std::string text =
        account.armies + '\n' + account.rolls[0] + '\n' + account.rolls[1] + '\n' + account.winner + '\n';
    // The outcome may hold several paragraphs, each on its own line, so it is split again to
    // indent every line and not just the first.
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
    for (int side = 0; side < 2; ++side) {
        text += account.lossesOf[side] + ":\n";
        for (const UnitLossLine& unit : account.losses[side]) {
            // The pattern reads "losses of had", so the losses come first although UnitLossLine
            // holds had first: 5 lost of 40 gives "5 of 40".
            text += "  " +
                    shown(kUnitLosses, {unit.name, std::to_string(unit.losses), std::to_string(unit.had)}) +
                    '\n';
        }
    }
    return text;
}

}  // namespace haldrim
