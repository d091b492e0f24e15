#pragma once

#include <array>
#include <cstdint>

#include "battle/ExactOdds.h"

namespace haldrim {

// The chances of winning that the what-if line asks about, 0 to 1, rising.
inline constexpr std::array<double, 4> kWinChanceTargets{0.50, 0.75, 0.90, 0.99};
// Beyond a difference of 20 one side always wins, so this reaches every
// chance from totals that are apart by up to 80.
inline constexpr std::int32_t kWinChanceShiftLimit = 100;

struct WinChanceShift {
    enum class Reach {
        Found,       // shift is the least change of the total that wins this often
        LimitStill,  // even a change of -limit still wins this often
        Unreachable  // not even +limit wins this often
    };
    Reach reach = Reach::Unreachable;
    std::int32_t shift = 0;
};

// The least whole number added to the side's total text (0 for Side A, 1 for
// Side B) that makes it win the next battle with at least `target` chance,
// searched within +-limit. A side's chance never falls as its total grows, so
// the search halves the range.
WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target,
                              std::int32_t limit = kWinChanceShiftLimit);

// The shift for each of kWinChanceTargets, found together: each chance is
// computed once, and each search starts where the last one ended.
std::array<WinChanceShift, kWinChanceTargets.size()> winChanceShifts(
    const BattleSetup& setup, int side, std::int32_t limit = kWinChanceShiftLimit);

// The setup with the side's total read, moved by shift and written back.
BattleSetup shiftedTotal(const BattleSetup& setup, int side, std::int32_t shift);

}  // namespace haldrim
