#pragma once

#include <string>
#include <vector>

#include "session/ChartData.h"
#include "session/ReportDocument.h"
#include "session/UnitRows.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// The chart as a table under its title: a column of its categories, then
// each series' percentages with one decimal.
ReportTable chartTable(const ChartData& chart, const NumberLocale& locale);

// Unit rows as a unit table shows them, titled by the figure's heading;
// the headings are looked up as the window shows them.
ReportTable unitFigureTable(const std::string& soldiersHeading, const std::string& figureHeading,
                            const std::vector<UnitFigureRow>& rows, const Armies& armies,
                            const NumberLocale& locale);

}  // namespace haldrim
