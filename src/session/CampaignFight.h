#pragma once

#include <array>

#include "session/CampaignForecast.h"

namespace haldrim {

class MainForm;
struct ModelSnapshot;

// A tally of no campaigns yet, with the settings' limits, one slot per battle.
CampaignTally emptyCampaignTally(const CampaignSettings& settings);

// Adds the campaigns of one tally to another of the same limits.
void addCampaignTally(CampaignTally& into, const CampaignTally& from);

// One campaign on form from the snapshot, with the form's own dice; adds its
// outcome to the tally. breakPoints are the soldiers below which each side breaks.
void fightCampaign(MainForm& form, const ModelSnapshot& start, const std::array<double, 2>& breakPoints,
                   CampaignTally& tally);

}  // namespace haldrim
