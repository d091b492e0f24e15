#pragma once

#include <string>

#include "session/ReportDocument.h"

namespace haldrim {

// The report as plain text for pasting anywhere: its title, then its lines
// and tables, a blank line before each table and after it; lines end in LF.
std::string plainReportText(const ReportDocument& report);

// A table as plain text: its title, the headings with a rule under each,
// then the rows, columns lined up (figures to the right, texts to the left).
std::string plainTableText(const ReportTable& table);

}  // namespace haldrim
