#include "session/CampaignFight.h"

#include <algorithm>
#include <cstddef>

#include "form/MainForm.h"
#include "form/ModelSnapshot.h"

#include "battle/ApplyCasualties.h"
#include "battle/Simulation.h"

namespace haldrim {

namespace {

// Soldiers left below the break point, or none at all, as Apply tests it.
bool hasFallen(const ArmyRecord& army, double breakPoint) {
    return army.TotalNo <= 0 || static_cast<double>(army.TotalNo) < breakPoint;
}

void addSurvivors(CampaignSideTally& side, const ArmyRecord& army) {
    for (int row = 0; row < kUnitRows; ++row) {
        side.survivors[row] += std::max(army.UnitNum[row], 0);
    }
}

void addEach(std::vector<double>& into, const std::vector<double>& from) {
    for (std::size_t k = 0; k < into.size() && k < from.size(); ++k) {
        into[k] += from[k];
    }
}

}  // namespace

CampaignTally emptyCampaignTally(const CampaignSettings& settings) {
    CampaignTally tally;
    tally.asked = std::max(settings.campaigns, 0);
    tally.maxBattles = std::clamp(settings.maxBattles, 1, kMaxCampaignBattles);
    tally.breakAtPercent = std::clamp(settings.breakAtPercent, 0.0, 100.0);
    tally.endedAfter.assign(static_cast<std::size_t>(tally.maxBattles), 0.0);
    for (CampaignSideTally& side : tally.sides) {
        side.standingAfter.assign(static_cast<std::size_t>(tally.maxBattles), 0.0);
    }
    return tally;
}

void addCampaignTally(CampaignTally& into, const CampaignTally& from) {
    into.campaigns += from.campaigns;
    for (int side = 0; side < 2; ++side) {
        CampaignSideTally& to = into.sides[side];
        to.lastStanding += from.sides[side].lastStanding;
        addEach(to.standingAfter, from.sides[side].standingAfter);
        for (int row = 0; row < kUnitRows; ++row) {
            to.survivors[row] += from.sides[side].survivors[row];
        }
    }
    into.bothFell += from.bothFell;
    into.capReached += from.capReached;
    addEach(into.endedAfter, from.endedAfter);
}

void fightCampaign(MainForm& form, const ModelSnapshot& start, const std::array<double, 2>& breakPoints,
                   CampaignTally& tally) {
    restoreSnapshot(form, start);
    std::array<bool, 2> fallen{};
    std::int32_t battle = 0;
    while (battle < tally.maxBattles && !fallen[0] && !fallen[1]) {
        fightBattle(form);
        cmdApplyCasualties_Click(form, 0);
        cmdApplyCasualties_Click(form, 1);
        ++battle;
        for (int side = 0; side < 2; ++side) {
            fallen[side] = hasFallen(form.armies.SideArmy[side], breakPoints[side]);
            if (!fallen[side]) {
                tally.sides[side].standingAfter[battle - 1] += 1.0;
            }
        }
    }
    // A side standing at the end stands after every later battle too.
    for (int side = 0; side < 2; ++side) {
        if (!fallen[side]) {
            for (std::int32_t k = battle; k < tally.maxBattles; ++k) {
                tally.sides[side].standingAfter[k] += 1.0;
            }
        }
        addSurvivors(tally.sides[side], form.armies.SideArmy[side]);
    }
    if (battle > 0) {
        tally.endedAfter[battle - 1] += 1.0;
    }
    if (fallen[0] && fallen[1]) {
        tally.bothFell += 1.0;
    } else if (fallen[0] || fallen[1]) {
        tally.sides[fallen[0] ? 1 : 0].lastStanding += 1.0;
    } else {
        tally.capReached += 1.0;
    }
    ++tally.campaigns;
}

}  // namespace haldrim
