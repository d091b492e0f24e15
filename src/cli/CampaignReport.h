#pragma once

#include <iosfwd>

#include "session/CampaignForecast.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// The armies as they stood when the campaigns began, for names and head counts.
struct CampaignStart {
    const Armies& armies;
    const NumberLocale& locale;
};

// A short account: who is left standing, how long campaigns last, each
// side's chance of standing after every battle and the units' survivors.
void writeCampaignText(std::ostream& out, const CampaignTally& tally, const CampaignStart& start);
// One JSON line with the same figures.
void writeCampaignJson(std::ostream& out, const CampaignTally& tally, const CampaignStart& start);

}  // namespace haldrim
