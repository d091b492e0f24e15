#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleRecord.h"

namespace haldrim {

struct UnitLossLine {
    std::string name;
    std::int32_t had = 0;
    std::int32_t losses = 0;
};

// A battle told in sentences, one figure after the other, for a reader: the
// command line prints them, the battle report lays them out.
struct BattleAccount {
    std::string armies;                   // "Orcs (Side A) against Elves (Side B)"
    std::array<std::string, 2> rolls;     // "Side A: die 14 + total 23 = 37"
    std::string winner;                   // "Side A won by 20." or the tie's caption
    std::string outcome;                  // the outcome's sentence, paragraphs on lines
    std::string loserCasualties;          // "Loser's casualties (Side B): 65%"
    std::string victorRoll;               // the roll, its die and bonus, a natural die, the second roll
    std::string victorShare;              // "Victor's share: 37% of the loser's casualties"
    std::string victorCasualties;         // "Victor's casualties (Side A): 24.05%"
    std::array<std::string, 2> lossesOf;  // "Losses of Orcs (Side A)", ", applied" once applied
    // The unit rows with a name or soldiers.
    std::array<std::vector<UnitLossLine>, 2> losses;
};

// Two armies that met, "Orcs against Elves".
inline constexpr char kArmiesAgainst[] = "%1 against %2";

// In the language the window speaks.
BattleAccount battleAccountOf(const BattleRecord& record);

// The account as lines of text, the outcome's paragraphs indented.
std::string battleAccountText(const BattleRecord& record);

}  // namespace haldrim
