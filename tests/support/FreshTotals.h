#pragma once

#include <array>
#include <cstdint>

#include "army/ArmyTotal.h"
#include "army/TroopRatio.h"
#include "core/ArmyRecord.h"

namespace haldrim::test {

// The larger total's ratio to the smaller, as the troop ratio rule takes it.
inline double ratioOf(std::int32_t larger, std::int32_t smaller) {
    if (larger == 0 && smaller == 0) {
        return 1.0;
    }
    return smaller > 0 ? static_cast<double>(larger) / smaller : 999.0;
}

// Both stored armies rated from scratch, each against the other as it is now.
inline std::array<ArmyRecord, 2> freshlyRated(const Armies& armies) {
    std::array<ArmyRecord, 2> sides{armies.SideArmy[0], armies.SideArmy[1]};
    sides[0].OtherLevel = sides[1].AvgLevel;
    sides[1].OtherLevel = sides[0].AvgLevel;
    SumSoldiers(sides[0]);
    SumSoldiers(sides[1]);
    const std::int32_t a = sides[0].TotalNo;
    const std::int32_t b = sides[1].TotalNo;
    sides[0].RatioBonus = a >= b ? troopRatioBonus(ratioOf(a, b)) : 0;
    sides[1].RatioBonus = a >= b ? 0 : troopRatioBonus(ratioOf(b, a));
    CalcArmyTotal(sides[0]);
    CalcArmyTotal(sides[1]);
    return sides;
}

inline std::array<std::int32_t, 2> freshTotals(const Armies& armies) {
    const std::array<ArmyRecord, 2> sides = freshlyRated(armies);
    return {sides[0].TotalMod, sides[1].TotalMod};
}

}  // namespace haldrim::test
