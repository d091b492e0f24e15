#pragma once

#include <string>
#include <vector>

#include "session/CampaignForecast.h"
#include "session/UnitRows.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// The rules the campaigns were fought by, in one sentence.
std::string campaignRulesLine(const CampaignTally& tally, const NumberLocale& locale);

// "Stopped after K of M campaigns." when a cancel ended the run early, else empty.
std::string campaignStoppedLine(const CampaignTally& tally);

// Whether each figure is followed by its margin of error, "74.1 % ± 0.9".
enum class Margins { Hidden, Shown };

// Who is left standing (each side, then neither and why) and how many
// battles a campaign lasts on average; start names the sides.
std::vector<std::string> campaignOutcomeLines(const CampaignTally& tally, const Armies& start,
                                              const NumberLocale& locale, Margins margins = Margins::Hidden);

// Why each side alone left the field, and the soldiers each had at the end
// (the median, 10th and 90th percentiles).
std::vector<std::string> campaignEndingLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale, Margins margins = Margins::Hidden);

// The report's lines as the window shows them: the rules, with the note of
// a stop, then the outcome and the ending lines with their margins.
std::vector<std::string> campaignReportLines(const CampaignTally& tally, const Armies& start,
                                             const NumberLocale& locale);

// Each unit in use with its average survivors.
std::vector<UnitFigureRow> survivorRows(const CampaignTally& tally, const Armies& start);

std::string percentText(double percent, const NumberLocale& locale);
std::string battlesText(std::int32_t battles);

}  // namespace haldrim
