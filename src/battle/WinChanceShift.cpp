/*
 * Finds how far a side's total must move for its chance of winning to reach a target. Each shift
 * tried is written into a copy of the setup, and its chance is computed and remembered by
 * ChanceOfShift. The search tests the ends of the range first, then leaves the inside to
 * leastReaching, which relies on the chance never falling as the total grows. With or without a
 * limit the steps are the same; only the range differs.
 */
#include "battle/WinChanceShift.h"

#include <cstdint>
#include <map>
#include <string>

#include "battle/LeastReaching.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

// The side's chance of winning with each shift asked for, each computed once.
class ChanceOfShift {
public:
    ChanceOfShift(const BattleSetup& setup, int side) : m_setup(setup), m_side(side) {}

    double operator()(std::int32_t shift) {
        const auto known = m_chances.find(shift);
        if (known != m_chances.end()) {
            return known->second;
        }
        // The chance is computed before the map makes the entry, so an exception leaves no false
        // zero behind.
        return m_chances[shift] = winChanceOf(winChances(shiftedTotal(m_setup, m_side, shift)), m_side);
    }

private:
    // Held by reference, so the setup must outlive this object.
    const BattleSetup& m_setup;
    int m_side;
    std::map<std::int32_t, double> m_chances;
};

// The changes searched, from lowest to highest.
struct ShiftRange {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};

// Beyond these changes the side's box reads the same total.
ShiftRange readableShifts(const BattleSetup& setup, int side) {
    const std::int32_t total = SafeInt(side == 0 ? setup.totalA : setup.totalB);
    // With a total of 30 the shifts run from -kIntLimit - 30 to kIntLimit - 30, which moves the
    // total exactly from -kIntLimit to kIntLimit.
    return {-kIntLimit - total, kIntLimit - total};
}

// Searches (low, range.highest]; low is range.lowest, or a shift known to
// fall short of target.
WinChanceShift search(ChanceOfShift& chance, double target, std::int32_t low, ShiftRange range) {
    // If the highest shift falls short, every lower one does too.
    if (chance(range.highest) < target) {
        return {WinChanceShift::Reach::Unreachable, range.highest};
    }
    // A low above range.lowest is already known to fall short, so only the range's own end needs
    // this test. After it, low misses the target and range.highest meets it.
    if (low == range.lowest && chance(range.lowest) >= target) {
        return {WinChanceShift::Reach::LimitStill, range.lowest};
    }
    return {WinChanceShift::Reach::Found,
            leastReaching(low, range.highest, [&](std::int32_t shift) { return chance(shift) >= target; })};
}

std::array<WinChanceShift, kWinChanceTargets.size()> shiftsWithin(const BattleSetup& setup, int side,
                                                                  ShiftRange range) {
    ChanceOfShift chance(setup, side);
    std::array<WinChanceShift, kWinChanceTargets.size()> shifts;
    std::int32_t low = range.lowest;
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        shifts[i] = search(chance, kWinChanceTargets[i], low, range);
        // The targets rise, so one less than this shift falls short of every later one.
        if (shifts[i].reach == WinChanceShift::Reach::Found) {
            // If 0.50 is first reached at shift 3, shift 2 also misses 0.75. Low becomes 2 and not
            // 3, because the search leaves low out and shift 3 may reach 0.75 as well.
            low = shifts[i].shift - 1;
        }
    }
    return shifts;
}

}  // namespace

double winChanceOf(const WinChances& chances, int side) {
    return side == 0 ? chances.winA : chances.winB;
}

BattleSetup shiftedTotal(const BattleSetup& setup, int side, std::int32_t shift) {
    BattleSetup shifted = setup;
    std::string& total = side == 0 ? shifted.totalA : shifted.totalB;
    // Added in 64 bits, so a total near the limit cannot overflow.
    total = SignedText(static_cast<std::int64_t>(SafeInt(total)) + shift);
    return shifted;
}

WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target) {
    ChanceOfShift chance(setup, side);
    const ShiftRange range = readableShifts(setup, side);
    return search(chance, target, range.lowest, range);
}

WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target, std::int32_t limit) {
    ChanceOfShift chance(setup, side);
    // With a limit of 0 both ends are shift 0, and the answer is Unreachable or LimitStill, never
    // Found.
    return search(chance, target, -limit, {-limit, limit});
}

std::array<WinChanceShift, kWinChanceTargets.size()> winChanceShifts(const BattleSetup& setup, int side) {
    return shiftsWithin(setup, side, readableShifts(setup, side));
}

std::array<WinChanceShift, kWinChanceTargets.size()> winChanceShifts(const BattleSetup& setup, int side,
                                                                     std::int32_t limit) {
    return shiftsWithin(setup, side, {-limit, limit});
}

}  // namespace haldrim
