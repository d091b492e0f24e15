#pragma once

#include <string>
#include <vector>

#include "battle/BattleLog.h"

namespace haldrim {

// The battles as CSV, oldest first: a heading row, then one row per battle,
// under its number in the log, with one column per figure and, for each side, a name, had and losses
// column per unit row. UTF-8; a field holding a comma, quote, CR or LF is
// quoted with its quotes doubled; every row ends in CR LF. A name or
// description that begins with =, +, -, @, a tab or a CR gets a leading ' so
// that no spreadsheet reads it as a formula; figures are written as they are.
std::string battlesCsv(const std::vector<NumberedBattle>& battles);

}  // namespace haldrim
