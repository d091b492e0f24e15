#pragma once

#include <string>
#include <vector>

#include "session/Advice.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

// One change as a table of the window shows it.
struct AdviceRow {
    std::string place;
    std::string change;
    std::string wins;         // "75.1 %"
    std::string gain;         // "+13.3", in points of the side's chance
    std::string casualtiesA;  // "10.1 %"
    std::string casualtiesB;
};

// "What would help Side A (Iron Legion)".
std::string adviceHeading(int side, const ArmyRecord& army);

// The side's changes in the order of the advice, numbers in the user's separator.
std::vector<AdviceRow> adviceRows(const Advice& advice, int side, const NumberLocale& locale);

}  // namespace haldrim
