#pragma once

#include <string>

#include "session/ReportDocument.h"

namespace haldrim {

// The report as one CSV file, written by the battle log's CSV rules: its
// title and each line a row of one field, each table its title, its heading
// row and its rows; an empty row before each table, after it and after the
// title. Texts are guarded against formulas, figures are written as they are.
std::string reportCsv(const ReportDocument& report);

}  // namespace haldrim
