#pragma once

#include <array>
#include <cstdint>

#include "battle/ExactOdds.h"
#include "battle/WinChanceShift.h"
#include "core/ArmyRecord.h"

namespace haldrim {

// A share every unit of a side grows by, and what it brings.
struct SoldierShare {
    bool found = false;         // false: no share wins that often
    std::int64_t percent = 0;   // from -100, when none are left
    std::int64_t soldiers = 0;  // the side's soldiers gained, negative when lost
};

// The share the what-if line in soldiers searches up to: a unit of one
// soldier grows to the most a count holds.
inline constexpr std::int64_t kMostSoldierSharePercent = 100LL * kLongLimit;

// The units after each unit that has soldiers grew by its soldiers times
// percent / 100, rounded half up, within the range a count is read in.
std::array<std::int32_t, kUnitRows> grownUnits(const std::array<std::int32_t, kUnitRows>& units,
                                               std::int64_t percent);

// For each of kWinChanceTargets, the least whole share in percent by which
// every unit of the side (0 for Side A, 1 for Side B) grows for the side to
// win the next battle that often. The soldiers move only the troop ratio
// bonuses of both sides, so each total moves by the change of its bonus
// from the one the units give now; the rest of each total stays as its box
// reads it. A side's chance never falls as its soldiers grow, so the search
// halves the range.
std::array<SoldierShare, kWinChanceTargets.size()> soldierShares(const BattleSetup& setup, int side);

}  // namespace haldrim
