#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Result.h"

namespace haldrim {

// The program's own failure numbers, above every errno value so the two can
// never be confused in an error report.
inline constexpr std::int32_t kIncompleteArmyFile = 1001;
inline constexpr std::int32_t kTextTooLong = 1002;
inline constexpr std::int32_t kListsTooLarge = 1003;

// A file that ends, or stops making sense, before the record does.
Failure incompleteArmyFile(std::size_t offset);
// Reserved lists that would take more than kMostListMemory, the list at offset
// the first one refused.
Failure listsTooLarge(std::size_t offset);
// A text that an army file cannot store; fieldName starts with a capital.
Failure textTooLong(const std::string& fieldName);

}  // namespace haldrim
