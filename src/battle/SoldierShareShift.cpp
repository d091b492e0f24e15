#include "battle/SoldierShareShift.h"

#include <limits>
#include <map>
#include <utility>

#include "army/ArmyTotal.h"
#include "army/TroopRatio.h"
#include "battle/LeastReaching.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr std::int64_t kPercent = 100;
constexpr std::int64_t kNoneLeft = -kPercent;

// x / 100 rounded half up, for x of either sign.
std::int64_t hundredthsRoundedHalfUp(std::int64_t x) {
    const std::int64_t shifted = x + kPercent / 2;
    const std::int64_t quotient = shifted / kPercent;
    return shifted % kPercent < 0 ? quotient - 1 : quotient;
}

std::int32_t grown(std::int32_t soldiers, std::int64_t percent) {
    if (soldiers <= 0) {
        return soldiers;
    }
    // A product beyond 64 bits lies far beyond the most a count holds.
    if (percent > (std::numeric_limits<std::int64_t>::max() - kPercent) / soldiers) {
        return kLongLimit;
    }
    return clampToLongRange(soldiers + hundredthsRoundedHalfUp(soldiers * percent));
}

// The side's chance of winning with its units grown by a share.
class ChanceOfShare {
public:
    ChanceOfShare(const BattleSetup& setup, int side)
        : m_setup(setup),
          m_side(side),
          m_units(side == 0 ? setup.unitsA : setup.unitsB),
          m_otherSoldiers(totalSoldiers(side == 0 ? setup.unitsB : setup.unitsA)),
          m_bonuses(ratioBonuses(totalSoldiers(m_units), m_otherSoldiers)) {}

    double operator()(std::int64_t percent) {
        const std::array<std::int16_t, 2> bonuses =
            ratioBonuses(totalSoldiers(grownUnits(m_units, percent)), m_otherSoldiers);
        // Shares that bring the same bonuses bring the same battle.
        const std::pair<std::int32_t, std::int32_t> moves{bonuses[0] - m_bonuses[0],
                                                          bonuses[1] - m_bonuses[1]};
        const auto known = m_chances.find(moves);
        if (known != m_chances.end()) {
            return known->second;
        }
        const BattleSetup moved =
            shiftedTotal(shiftedTotal(m_setup, m_side, moves.first), 1 - m_side, moves.second);
        return m_chances[moves] = winChanceOf(winChances(moved), m_side);
    }

    std::int64_t soldiersGained(std::int64_t percent) const {
        return static_cast<std::int64_t>(totalSoldiers(grownUnits(m_units, percent))) -
               totalSoldiers(m_units);
    }

private:
    const BattleSetup& m_setup;
    int m_side;
    std::array<std::int32_t, kUnitRows> m_units;
    std::int32_t m_otherSoldiers;
    std::array<std::int16_t, 2> m_bonuses;
    std::map<std::pair<std::int32_t, std::int32_t>, double> m_chances;
};

// Searches (low, kMostSoldierSharePercent]; low is kNoneLeft, or a share
// known to fall short of target.
SoldierShare search(ChanceOfShare& chance, double target, std::int64_t low) {
    if (chance(kMostSoldierSharePercent) < target) {
        return {};
    }
    const std::int64_t least = low == kNoneLeft && chance(kNoneLeft) >= target
                                   ? kNoneLeft
                                   : leastReaching(low, kMostSoldierSharePercent, [&](std::int64_t percent) {
                                         return chance(percent) >= target;
                                     });
    return {true, least, chance.soldiersGained(least)};
}

}  // namespace

std::array<std::int32_t, kUnitRows> grownUnits(const std::array<std::int32_t, kUnitRows>& units,
                                               std::int64_t percent) {
    std::array<std::int32_t, kUnitRows> after{};
    for (std::size_t i = 0; i < units.size(); ++i) {
        after[i] = grown(units[i], percent);
    }
    return after;
}

std::array<SoldierShare, kWinChanceTargets.size()> soldierShares(const BattleSetup& setup, int side) {
    ChanceOfShare chance(setup, side);
    std::array<SoldierShare, kWinChanceTargets.size()> shares;
    std::int64_t low = kNoneLeft;
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        shares[i] = search(chance, kWinChanceTargets[i], low);
        // The targets rise, so one less than this share falls short of every later one.
        if (shares[i].found) {
            low = shares[i].percent - 1;
        }
    }
    return shares;
}

}  // namespace haldrim
