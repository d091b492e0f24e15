#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace haldrim {

// Writes an exported report to path as Save writes an army: the old file
// stays whole until the new bytes are flushed beside it, and a failure
// leaves no file of the new bytes behind. The message to show when it
// failed, else nothing.
std::optional<std::string> saveReportFile(const std::string& path, std::string_view bytes);

}  // namespace haldrim
