#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// The most soldiers all units of a side can lose in one battle.
inline constexpr std::int64_t kMostSideLosses = static_cast<std::int64_t>(kUnitRows) * kLongLimit;
// The highest casualty percentage a threshold may name; none comes near it.
inline constexpr std::int64_t kMostThresholdPercent = 1000;

// What a loss must exceed, read from a user's text: in the steps of the
// loss it is compared with, or what is wrong with the text.
struct LossThreshold {
    std::optional<std::int64_t> steps;
    std::string problem;  // a request to the user, when there are no steps
    std::string shown;    // the number read, as a reader writes it
};

// A percentage from 0 to kMostThresholdPercent: digits, and perhaps the
// user's decimal separator and up to two more digits, or more that are
// zeros; blanks around it are left out. steps: its hundredths.
LossThreshold percentThreshold(std::string_view text, const NumberLocale& locale);
// A whole number of soldiers from 0 to kMostSideLosses.
LossThreshold soldierThreshold(std::string_view text);

}  // namespace haldrim
