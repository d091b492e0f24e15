#pragma once

#include <string>
#include <string_view>

#include "session/ReportDocument.h"

namespace haldrim {

// The report as Markdown for a chat: the title as a heading, each line a
// paragraph, each table under its own heading with figures aligned right.
// Every character Markdown or a chat would read as markup is escaped, so
// names show as they were typed.
std::string markdownReportText(const ReportDocument& report);

// The text on one line with its markup characters escaped.
std::string markdownEscaped(std::string_view text);

}  // namespace haldrim
