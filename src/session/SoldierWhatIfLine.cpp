#include "session/SoldierWhatIfLine.h"

#include <cmath>

#include "battle/CombatTab.h"
#include "battle/SoldierShareShift.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;
constexpr char kNoShare[] = "none at any count";

std::string shareText(const SoldierShare& share) {
    if (!share.found) {
        return kNoShare;
    }
    return SignedText(share.percent) + " % (" + SignedText(share.soldiers) + ")";
}

}  // namespace

std::string soldierWhatIfLine(const BattleSetup& setup, int side) {
    std::string line = std::string(kSideNames[side]) + "'s soldiers need";
    const auto shares = soldierShares(setup, side);
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        line += i == 0 ? " " : " · ";
        line += shareText(shares[i]) + " for " + decimalText(std::llround(kWinChanceTargets[i] * kPercent)) +
                (i == 0 ? " % wins" : " %");
    }
    return line;
}

}  // namespace haldrim
