#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/OptionCategories.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {

// An army file the driver loads: its level, the stale level of its
// opponent when it was saved, its units and one option and misc row.
struct PreparedArmy {
    const char* name;
    float level;
    float staleOtherLevel;
    std::array<std::int32_t, 3> units;
    int option;  // selected, with its category's value below
    std::int32_t optionValue;
    int miscRow;  // checked, 0 for none
    std::int32_t miscValue;
};

inline constexpr PreparedArmy kPreparedArmies[] = {
    {"Veterans", 6.0F, 0.0F, {300, 50, 0}, 3, 3, 1, 1}, {"Levies", 2.0F, 99.0F, {100, 0, 0}, 0, -2, 0, 0},
    {"Elites", 12.5F, 1.0F, {40, 10, 5}, 12, 7, 3, 2},  {"Horde", 0.0F, 7.0F, {900, 900, 900}, 20, -2, 2, 1},
    {"Middling", 4.0F, 4.0F, {200, 0, 0}, 26, 1, 0, 0},
};

inline ArmyRecord recordOf(const PreparedArmy& prepared) {
    ArmyRecord army;
    army.ArmyName = prepared.name;
    std::copy(prepared.units.begin(), prepared.units.end(), army.UnitNum.begin());
    army.OptVal[static_cast<std::size_t>(prepared.option)] = -1;
    army.OptResult[static_cast<std::size_t>(categoryOfOption(prepared.option))] = prepared.optionValue;
    if (prepared.miscRow > 0) {
        army.MiscChk[static_cast<std::size_t>(prepared.miscRow)] = 1;
        army.MiscVal[static_cast<std::size_t>(prepared.miscRow)] = prepared.miscValue;
    }
    army.AvgLevel = prepared.level;
    army.OtherLevel = prepared.staleOtherLevel;
    return army;
}

}  // namespace haldrim::test
