#pragma once

#include <array>
#include <cstdint>

#include "session/CampaignForecast.h"

namespace haldrim {

class RandomSource;
struct PlainBattlesStart;

// A tally of no campaigns yet, with the settings' limits, one slot per battle.
CampaignTally emptyCampaignTally(const CampaignSettings& settings);

// Adds the campaigns of one tally to another of the same limits.
void addCampaignTally(CampaignTally& into, const CampaignTally& from);

// The soldiers each side has at a campaign's end, none below 0 in any row.
using SoldiersLeft = std::array<std::int64_t, 2>;

// One campaign from the start, each battle as the combat tab fights it and
// Apply Casualties takes it off both sides; adds its outcome to the tally but
// for the soldiers left, which it gives back to be counted where they are
// wanted. breakPoints are the soldiers below which each side breaks.
SoldiersLeft fightCampaign(const PlainBattlesStart& start, RandomSource& random,
                           const std::array<double, 2>& breakPoints, CampaignTally& tally);

}  // namespace haldrim
