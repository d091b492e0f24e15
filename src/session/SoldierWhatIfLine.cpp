/*
 * Words what a side's soldiers need for each win chance in kWinChanceTargets. soldierShares works
 * out the figures, shareText words each one, and winTargetsText joins them with the chances they
 * belong to.
 */
#include "session/SoldierWhatIfLine.h"

#include <cmath>

#include "session/OddsPresentation.h"

#include "battle/CombatTab.h"
#include "battle/SoldierShareShift.h"
#include "core/NumberText.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr double kPercent = 100.0;
constexpr char kNoShare[] = "none at any count";
constexpr char kSoldiersNeed[] = "%1's soldiers need %2";

std::string shareText(const SoldierShare& share) {
    // A share that was not found has no figures to show, so a text stands in its place.
    if (!share.found) {
        return lookUpText(textContext::kReport, kNoShare);
    }
    return SignedText(share.percent) + " % (" + SignedText(share.soldiers) + ")";
}

}  // namespace

std::string soldierWhatIfLine(const BattleSetup& setup, int side) {
    const auto shares = soldierShares(setup, side);
    std::vector<std::string> needs;
    std::vector<std::string> percents;
    // shares, needs and percents all follow the order of kWinChanceTargets; one index pairs them.
    for (std::size_t i = 0; i < kWinChanceTargets.size(); ++i) {
        needs.push_back(shareText(shares[i]));
        // Rounded, not cut: 0.29 * 100.0 is slightly below 29 as a double and would show as 28.
        percents.push_back(decimalText(std::llround(kWinChanceTargets[i] * kPercent)));
    }
    return lookUpComposed(textContext::kReport, kSoldiersNeed,
                          {shownSideName(side), winTargetsText(needs, percents)});
}

}  // namespace haldrim
