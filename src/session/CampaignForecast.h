#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "session/CampaignWithdrawal.h"
#include "session/MarginOfError.h"

#include "core/ArmyRecord.h"

namespace haldrim {

class Program;

struct CampaignSettings {
    std::int32_t campaigns = 10000;
    // Battles after which a campaign ends undecided.
    std::int32_t maxBattles = 20;
    std::array<CampaignSideRules, 2> sides;
    std::uint64_t seed = 0;
    // Threads that fight the campaigns; 0 gives one for each hardware thread.
    std::int32_t jobs = 0;

    // One break point for both sides.
    void breakBothAt(double percent) {
        for (CampaignSideRules& side : sides) {
            side.breakAtPercent = percent;
        }
    }
};

inline constexpr std::int32_t kMaxCampaignBattles = 1000;

// Why a side alone ended its campaign.
enum CampaignEnding { kEndedAnnihilated, kEndedBroken, kEndedWithdrew, kCampaignEndings };

struct CampaignSideTally {
    // Campaigns that this side ended standing while the other fell.
    double lastStanding = 0.0;
    // standingAfter[k - 1]: campaigns in which this side still stood after battle k.
    std::vector<double> standingAfter;
    // Sums over the campaigns of each unit row's soldiers at its end, none below 0.
    std::array<double, kUnitRows> survivors{};
    // Their sums of squares, for the margins of the averages.
    std::array<double, kUnitRows> survivorSquares{};
    // endedBy[ending]: campaigns this side ended alone, the other still standing.
    std::array<double, kCampaignEndings> endedBy{};
    // Campaigns by the side's soldiers at their end; as many entries as there
    // are different counts, never more than the soldiers it started with.
    std::map<std::int64_t, double> soldiersLeft;

    bool operator==(const CampaignSideTally&) const = default;
};

// Counts only, so memory does not grow with the number of campaigns.
struct CampaignTally {
    std::int32_t campaigns = 0;  // fought; fewer than asked when cancelled
    std::int32_t asked = 0;
    std::int32_t maxBattles = 0;
    std::array<CampaignSideRules, 2> rules;
    std::array<CampaignSideTally, 2> sides;
    // Undecided campaigns: both sides fell in the same battle, or the cap came first.
    double bothFell = 0.0;
    double capReached = 0.0;
    // endedAfter[k - 1]: campaigns that ended after battle k.
    std::vector<double> endedAfter;
    // The sum over the campaigns of the square of their battles.
    double battleSquares = 0.0;

    bool operator==(const CampaignTally&) const = default;
};

// Fights campaigns to the finish on every thread asked for, from the armies
// and combat tab as they stand, read once: battle after
// battle as the simulation fights one, then both sides' "Apply Casualties",
// Side A's first. Campaign k draws its dice from the seed and k alone, so any
// number of threads gives the same figures. The original program is never
// changed; its platform only hears the progress, on the caller's thread, and
// a cancel ends the run with campaigns 1 to K, all of them fought.
CampaignTally forecastCampaigns(const Program& program, const CampaignSettings& settings);

struct CampaignSideFigures {
    double lastStandingPercent = 0.0;
    std::vector<double> standingAfterPercent;
    std::array<double, kUnitRows> averageSurvivors{};
    std::array<double, kCampaignEndings> endedByPercent{};
    // The 95 % intervals of the figures above, in their order.
    Interval95 lastStandingCi95{};
    std::vector<Interval95> standingAfterCi95;
    std::array<Interval95, kUnitRows> averageSurvivorsCi95{};
    std::array<Interval95, kCampaignEndings> endedByCi95{};
    // Soldiers left at the end: the 10th percentile, the median, the 90th.
    std::array<double, 3> soldiersLeftPercentiles{};
};

struct CampaignFigures {
    std::array<CampaignSideFigures, 2> sides;
    double neitherPercent = 0.0;
    double bothFellPercent = 0.0;
    double capReachedPercent = 0.0;
    double averageBattles = 0.0;
    std::vector<double> endedAfterPercent;
    Interval95 neitherCi95{};
    Interval95 bothFellCi95{};
    Interval95 capReachedCi95{};
    Interval95 averageBattlesCi95{};
    std::vector<Interval95> endedAfterCi95;
};

// Shares of the campaigns fought; all 0 when none was.
CampaignFigures figuresOf(const CampaignTally& tally);

}  // namespace haldrim
