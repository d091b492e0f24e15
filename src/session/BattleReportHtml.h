#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleLog.h"

namespace haldrim {

// Text with &, <, >, " and ' written as HTML entities.
std::string htmlEscaped(std::string_view text);

// The report's title with the armies that fought, each pair once:
// "Haldrim Battle Report: Red against Moor".
std::string battleReportTitle(const std::vector<NumberedBattle>& battles);

// A page for a reader, printable as it is: each battle, oldest first, with
// its number in the log, its armies, dice, totals and results, the winner and the outcome, both
// percentages, the victor's rolls and every unit's losses.
std::string battleReportHtml(const std::vector<NumberedBattle>& battles);

// A page with one battle of the report.
std::string battleEntryHtml(const NumberedBattle& battle);

}  // namespace haldrim
