/*
 * Finds how far a side's total must move for it to reach a wanted chance of winning, by halving a
 * range of shifts and asking exactOdds at each step. ChanceOfShift remembers every chance it has
 * worked out, so searches for several targets share the costly part. The halving relies on the
 * chance never falling as the shift grows.
 */
#include "battle/WinChanceShift.h"

#include <cstdint>
#include <map>
#include <string>

#include "core/NumberText.h"

namespace haldrim {

namespace {

// The side's chance of winning with each shift asked for, each computed once.
class ChanceOfShift {
public:
    // Keeps a reference, so the setup must outlive this object.
    ChanceOfShift(const BattleSetup& setup, int side) : m_setup(setup), m_side(side) {}

    double operator()(std::int32_t shift) {
        const auto known = m_chances.find(shift);
        if (known != m_chances.end()) {
            return known->second;
        }
        const ExactOdds odds = exactOdds(shiftedTotal(m_setup, m_side, shift));
        return m_chances[shift] = m_side == 0 ? odds.winA : odds.winB;
    }

private:
    const BattleSetup& m_setup;
    int m_side;
    std::map<std::int32_t, double> m_chances;
};

// Searches (low, limit]; low is -limit, or a shift known to fall short of target.
WinChanceShift search(ChanceOfShift& chance, double target, std::int32_t low, std::int32_t limit) {
    // The two ends are tested first. From here on chance(low) < target <= chance(high) holds, so
    // when the two are neighbours, high is the least shift. From -100 to 100 that takes at most 8
    // halvings.
    if (chance(limit) < target) {
        return {WinChanceShift::Reach::Unreachable, limit};
    }
    if (low == -limit && chance(-limit) >= target) {
        return {WinChanceShift::Reach::LimitStill, -limit};
    }
    std::int32_t high = limit;
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        if (chance(middle) >= target) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return {WinChanceShift::Reach::Found, high};
}

}  // namespace

BattleSetup shiftedTotal(const BattleSetup& setup, int side, std::int32_t shift) {
    BattleSetup shifted = setup;
    std::string& total = side == 0 ? shifted.totalA : shifted.totalB;
    // Added in 64 bits, so a total near the 32-bit limit does not overflow.
    total = SignedText(static_cast<std::int64_t>(SafeInt(total)) + shift);
    return shifted;
}

WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target, std::int32_t limit) {
    ChanceOfShift chance(setup, side);
    return search(chance, target, -limit, limit);
}

std::array<WinChanceShift, kWinChanceTargets.size()> winChanceShifts(const BattleSetup& setup, int side,
                                                                     std::int32_t limit) {
    ChanceOfShift chance(setup, side);
    std::array<WinChanceShift, kWinChanceTargets.size()> shifts;
    std::int32_t low = -limit;
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        shifts[i] = search(chance, kWinChanceTargets[i], low, limit);
        // The targets rise, so one less than this shift falls short of every later one.
        if (shifts[i].reach == WinChanceShift::Reach::Found) {
            // After a shift of 4 the next search covers 5 and up but also 4 itself, which may meet
            // the higher target too. After LimitStill, low stays at -limit and the lower end is
            // tested again.
            low = shifts[i].shift - 1;
        }
    }
    return shifts;
}

}  // namespace haldrim
