#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/BattleRules.h"

// The victor's share tables the exact odds count the victor's casualties
// with: which shares each victor's roll can draw, and how often.
namespace haldrim::exact {

inline constexpr std::int32_t kFaces = 20;
// The victor's table's highest share, after consecutive natural ones.
inline constexpr std::int32_t kMostShare = 110;
inline constexpr std::int32_t kBonuses = 6;  // CasualtyRollBonus gives 0 to 5
inline constexpr std::size_t kVictorTables = 2 * 2 * 2 * kBonuses;

// The +5 and -5 boxes.
struct Boxes {
    bool plus = false;
    bool minus = false;
    auto operator<=>(const Boxes&) const = default;
};

inline void checkBox(Boxes& boxes, SecondRoll roll) {
    if (roll == SecondRoll::Plus5) {
        boxes.plus = true;
    } else if (roll == SecondRoll::Minus5) {
        boxes.minus = true;
    }
}

inline std::int32_t adjustedBonus(std::int32_t bonus, Boxes boxes) {
    return adjustedCasualtyBonus(bonus, boxes.plus, boxes.minus);
}

// A range of shares drawn with equal chance, standing for `rolls` of the 400
// pairs of victor's dice: 20 for a first roll, 1 for a second.
struct ShareRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int64_t rolls = 0;

    std::int64_t width() const { return static_cast<std::int64_t>(max) - min + 1; }
};

struct ShareCount {
    std::int64_t share = 0;
    std::int64_t count = 0;
};

// A victor's table's shares, each counted over 400 x widths paths of the
// victor's dice, widths the least common multiple of its ranges' widths.
struct VictorTable {
    std::int64_t widths = 1;
    std::vector<ShareCount> shares;  // by rising share

    VictorTable() = default;
    // Counts the shares of ranges drawn with equal chance.
    explicit VictorTable(const std::vector<ShareRange>& ranges);
};

// The table of the victor's roll with that bonus and those boxes, in a tie
// or not. Each depends on them alone, so every one is made once for the run.
const VictorTable& victorShareTable(std::int32_t bonus, Boxes boxes, bool tie);

}  // namespace haldrim::exact
