#pragma once

#include <array>

#include "session/CampaignForecast.h"

namespace haldrim {

class RandomSource;
struct PlainBattlesStart;

// A tally of no campaigns yet, with the settings' limits, one slot per battle.
CampaignTally emptyCampaignTally(const CampaignSettings& settings);

// Adds the campaigns of one tally to another of the same limits.
void addCampaignTally(CampaignTally& into, const CampaignTally& from);

// One campaign from the start, each battle as the combat tab fights it and
// Apply Casualties takes it off both sides; adds its outcome to the tally.
// breakPoints are the soldiers below which each side breaks.
void fightCampaign(const PlainBattlesStart& start, RandomSource& random,
                   const std::array<double, 2>& breakPoints, CampaignTally& tally);

}  // namespace haldrim
