#pragma once

#include <array>
#include <cstdint>

#include "battle/ExactOdds.h"

namespace haldrim {

// The chances of winning that the what-if line asks about, 0 to 1, rising.
inline constexpr std::array<double, 4> kWinChanceTargets{0.50, 0.75, 0.90, 0.99};

struct WinChanceShift {
    enum class Reach {
        Found,       // shift is the least change of the total that wins this often
        LimitStill,  // even the lowest change searched, shift, still wins this often
        Unreachable  // not even the highest change searched, shift, wins this often
    };
    Reach reach = Reach::Unreachable;
    std::int32_t shift = 0;
};

// The least whole number added to the side's total text (0 for Side A, 1 for
// Side B) that makes it win the next battle with at least `target` chance.
// A side's chance never falls as its total grows, so the search halves the
// range. Without a limit it searches every total the side's box can read,
// from -kIntLimit to kIntLimit; with one, the changes within +-limit.
WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target);
WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target, std::int32_t limit);

// The shift for each of kWinChanceTargets, found together: each chance is
// computed once, and each search starts where the last one ended.
std::array<WinChanceShift, kWinChanceTargets.size()> winChanceShifts(const BattleSetup& setup, int side);
std::array<WinChanceShift, kWinChanceTargets.size()> winChanceShifts(const BattleSetup& setup, int side,
                                                                     std::int32_t limit);

// The setup with the side's total read, moved by shift and written back.
BattleSetup shiftedTotal(const BattleSetup& setup, int side, std::int32_t shift);

// The side's chance of winning, 0 to 1.
double winChanceOf(const WinChances& chances, int side);

}  // namespace haldrim
