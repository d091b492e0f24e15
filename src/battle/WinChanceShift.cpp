#include "battle/WinChanceShift.h"

#include <cstdint>
#include <string>

#include "core/NumberText.h"

namespace haldrim {

namespace {

double winChance(const BattleSetup& setup, int side, std::int32_t shift) {
    const ExactOdds odds = exactOdds(shiftedTotal(setup, side, shift));
    return side == 0 ? odds.winA : odds.winB;
}

}  // namespace

BattleSetup shiftedTotal(const BattleSetup& setup, int side, std::int32_t shift) {
    BattleSetup shifted = setup;
    std::string& total = side == 0 ? shifted.totalA : shifted.totalB;
    total = SignedText(static_cast<std::int64_t>(SafeInt(total)) + shift);
    return shifted;
}

WinChanceShift winChanceShift(const BattleSetup& setup, int side, double target, std::int32_t limit) {
    if (winChance(setup, side, limit) < target) {
        return {WinChanceShift::Reach::Unreachable, limit};
    }
    if (winChance(setup, side, -limit) >= target) {
        return {WinChanceShift::Reach::LimitStill, -limit};
    }
    // The chance is below target at low and reaches it at high.
    std::int32_t low = -limit;
    std::int32_t high = limit;
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        if (winChance(setup, side, middle) >= target) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return {WinChanceShift::Reach::Found, high};
}

}  // namespace haldrim
