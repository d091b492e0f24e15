/*
 * Fights a single campaign and keeps the tallies that campaigns are counted in. A tally starts in
 * emptyCampaignTally, which fixes its limits and the length of its vectors; fightCampaign then
 * adds one outcome at a time, and addCampaignTally merges tallies made from the same settings.
 * fightCampaign relies on those lengths when it indexes by battle, so a tally must come from
 * emptyCampaignTally first.
 */
#include "session/CampaignFight.h"

#include <algorithm>
#include <cstddef>

#include "session/PlainBattles.h"

#include "battle/CombatTab.h"

namespace haldrim {

namespace {

// Lies outside the CampaignEnding values, which index endedBy, so test for it before using an
// ending as an index.
constexpr int kStillStanding = -1;

// Why a side leaves the field after this battle, or kStillStanding. Falling
// comes before withdrawing; annihilation before breaking, as Apply tests it.
int endingAfter(std::int32_t soldiers, double breakPoint, const CampaignSideRules& rules,
                const BattleForSide& battle, std::int32_t battles) {
    if (soldiers <= 0) {
        return kEndedAnnihilated;
    }
    // Strictly below: with a break point of 50, a side with 50 soldiers stands and one with 49
    // breaks.
    if (static_cast<double>(soldiers) < breakPoint) {
        return kEndedBroken;
    }
    return withdrawsAfter(rules, battle, battles) ? kEndedWithdrew : kStillStanding;
}

// A tie counts as lost by neither side, and loserSide is asked only once the battle is known to be
// decided. Both sides get the same margin.
BattleForSide battleFor(const PlainBattles& battles, int side) {
    const bool decided = battles.winSide() != kTie;
    return {decided && loserSide(battles.winSide()) == side, battles.winBy()};
}

// Adds each row's survivors to the side's sums and gives their total.
std::int64_t addSurvivors(CampaignSideTally& side, const std::array<std::int32_t, kUnitRows>& units) {
    std::int64_t soldiers = 0;
    for (int row = 0; row < kUnitRows; ++row) {
        const std::int32_t left = std::max(units[row], 0);
        side.survivors[row] += left;
        // Squared as double, since 50000 soldiers squared is 2500000000, more than an int32 holds.
        side.survivorSquares[row] += static_cast<double>(left) * left;
        soldiers += left;
    }
    return soldiers;
}

void addEach(std::vector<double>& into, const std::vector<double>& from) {
    for (std::size_t k = 0; k < into.size() && k < from.size(); ++k) {
        into[k] += from[k];
    }
}

}  // namespace

// Brings the settings into range: no negative campaigns, 1 to kMaxCampaignBattles battles, break
// points from 0 to 100 percent. Later steps should read these limits from the tally, not from the
// settings.
CampaignTally emptyCampaignTally(const CampaignSettings& settings) {
    CampaignTally tally;
    tally.asked = std::max(settings.campaigns, 0);
    tally.maxBattles = std::clamp(settings.maxBattles, 1, kMaxCampaignBattles);
    tally.rules = settings.sides;
    for (CampaignSideRules& rules : tally.rules) {
        rules.breakAtPercent = std::clamp(rules.breakAtPercent, 0.0, 100.0);
    }
    tally.endedAfter.assign(static_cast<std::size_t>(tally.maxBattles), 0.0);
    for (CampaignSideTally& side : tally.sides) {
        side.standingAfter.assign(static_cast<std::size_t>(tally.maxBattles), 0.0);
    }
    return tally;
}

// Only counts and sums are added; asked, maxBattles and rules stay those of into. The sums are of
// whole numbers, which doubles hold exactly up to 2^53, so until then the grouping of campaigns
// does not change them.
void addCampaignTally(CampaignTally& into, const CampaignTally& from) {
    into.campaigns += from.campaigns;
    for (int side = 0; side < 2; ++side) {
        CampaignSideTally& to = into.sides[side];
        const CampaignSideTally& added = from.sides[side];
        to.lastStanding += added.lastStanding;
        addEach(to.standingAfter, added.standingAfter);
        for (int row = 0; row < kUnitRows; ++row) {
            to.survivors[row] += added.survivors[row];
            to.survivorSquares[row] += added.survivorSquares[row];
        }
        for (int ending = 0; ending < kCampaignEndings; ++ending) {
            to.endedBy[ending] += added.endedBy[ending];
        }
        for (const auto& [soldiers, campaigns] : added.soldiersLeft) {
            to.soldiersLeft[soldiers] += campaigns;
        }
    }
    into.bothFell += from.bothFell;
    into.capReached += from.capReached;
    into.battleSquares += from.battleSquares;
    addEach(into.endedAfter, from.endedAfter);
}

SoldiersLeft fightCampaign(const PlainBattlesStart& start, RandomSource& random,
                           const std::array<double, 2>& breakPoints, CampaignTally& tally) {
    PlainBattles battles(start, random);
    std::array<int, 2> ending{kStillStanding, kStillStanding};
    std::int32_t battle = 0;
    while (battle < tally.maxBattles && ending[0] == kStillStanding && ending[1] == kStillStanding) {
        battles.fightBattle();
        const std::array<BattleForSide, 2> fought{battleFor(battles, 0), battleFor(battles, 1)};
        ++battle;
        // Both sides are judged after the same battle before the loop tests them again, so both
        // can fall together.
        for (int side = 0; side < 2; ++side) {
            ending[side] = endingAfter(battles.soldiers(side), breakPoints[side], tally.rules[side],
                                       fought[side], battle);
            if (ending[side] == kStillStanding) {
                tally.sides[side].standingAfter[battle - 1] += 1.0;
            }
        }
    }
    // A side standing at the end stands after every later battle too.
    SoldiersLeft soldiersLeft{};
    for (int side = 0; side < 2; ++side) {
        if (ending[side] == kStillStanding) {
            // The loop above filled the slots up to the last battle. With a cap of 5 and an end
            // after battle 2, it filled slots 0 and 1 for the side left standing, and this fills 2
            // to 4.
            for (std::int32_t k = battle; k < tally.maxBattles; ++k) {
                tally.sides[side].standingAfter[k] += 1.0;
            }
        }
        soldiersLeft[side] = addSurvivors(tally.sides[side], battles.units(side));
    }
    if (battle > 0) {
        tally.endedAfter[battle - 1] += 1.0;
    }
    tally.battleSquares += static_cast<double>(battle) * battle;
    // Each campaign lands in exactly one place: bothFell, capReached or one side's lastStanding.
    // endedBy is counted only when one side fell alone, so its entries for a side add up to the
    // other side's lastStanding.
    const std::array<bool, 2> left{ending[0] != kStillStanding, ending[1] != kStillStanding};
    if (left[0] && left[1]) {
        tally.bothFell += 1.0;
    } else if (left[0] || left[1]) {
        const int gone = left[0] ? 0 : 1;
        tally.sides[1 - gone].lastStanding += 1.0;
        tally.sides[gone].endedBy[ending[gone]] += 1.0;
    } else {
        tally.capReached += 1.0;
    }
    ++tally.campaigns;
    return soldiersLeft;
}

}  // namespace haldrim
