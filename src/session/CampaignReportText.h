#pragma once

#include <string>
#include <vector>

#include "session/CampaignForecast.h"
#include "session/ChartData.h"
#include "session/ReportDocument.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// The headings of the Campaign Forecast window's table of units.
inline constexpr char kStartSoldiersHeading[] = "Soldiers at the start";
inline constexpr char kAverageSurvivorsHeading[] = "Average survivors";

// The campaigns of a run and the armies they started from.
struct FoughtCampaigns {
    CampaignTally tally;
    Armies start;
};

// The Campaign Forecast window as a report: its lines, each of its charts as
// a table and the units' average survivors.
ReportDocument campaignReport(const std::string& title, const FoughtCampaigns& fought,
                              const std::vector<ChartData>& charts, const NumberLocale& locale);

}  // namespace haldrim
