#pragma once

#include <string>
#include <string_view>

#include "core/Result.h"

namespace haldrim {

// Writes an exported report to path as Save writes an army: the old file
// stays whole until the new bytes are flushed beside it, and a failure
// leaves no file of the new bytes behind. A failure's description is the
// message to show.
Result<> saveReportFile(const std::string& path, std::string_view bytes);

}  // namespace haldrim
