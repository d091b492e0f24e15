#pragma once

#include <string>
#include <vector>

#include "session/ChartData.h"
#include "session/ReportDocument.h"
#include "session/UnitRows.h"

#include "battle/ExactOdds.h"
#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// The headings of the Odds window's table of units.
inline constexpr char kOddsSoldiersHeading[] = "Soldiers";
inline constexpr char kExpectedLossesHeading[] = "Expected losses";

// The odds the Odds window shows and the armies they are of.
struct ShownOdds {
    BattleSetup setup;
    ExactOdds odds;
    Armies armies;
};

// Each unit in use with the losses it can expect.
std::vector<UnitFigureRow> expectedLossRows(const ExactOdds& odds, const Armies& armies);

// The Odds window as a report: the odds in one line, each of its charts as
// a table, the units' expected losses and each side's what-if line.
ReportDocument oddsReport(const std::string& title, const ShownOdds& shown,
                          const std::vector<ChartData>& charts, const NumberLocale& locale);

}  // namespace haldrim
