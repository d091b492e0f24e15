/*
 * Works out an army's sums again from its stored fields and compares them with the stored totals,
 * giving a gtest result that names the army and the first rule broken. holdsArmyInvariants looks
 * at one record by itself; holdsInvariants applies it to three armies and then checks the rule
 * that needs both sides.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "core/ArmyRecord.h"

namespace haldrim::test {

// What every recomputation must leave true in one army.
inline ::testing::AssertionResult holdsArmyInvariants(const ArmyRecord& army, const std::string& name) {
    // Summed in 64 bits, since two counts of 2000000000 already exceed 32 bits before the clamp.
    std::int64_t soldiers = 0;
    for (int i = 0; i < kUnitRows; ++i) {
        soldiers += army.UnitNum[i];
    }
    const auto clampToCount = [](std::int64_t value) {
        // Totals saturate, so a sum of 4000000000 must be stored as 2000000000.
        return std::clamp<std::int64_t>(value, -2000000000, 2000000000);
    };
    if (army.TotalNo != clampToCount(soldiers)) {
        return ::testing::AssertionFailure() << name << ": TotalNo " << army.TotalNo << " for " << soldiers;
    }
    if (army.RatioBonus < 0 || army.RatioBonus > 20) {
        return ::testing::AssertionFailure() << name << ": RatioBonus " << army.RatioBonus;
    }
    // The level bonus moves in these steps, so 18 or 19 fails although both lie between 0 and 20.
    constexpr std::array<std::int16_t, 11> kLevelBonuses{0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 20};
    if (std::find(kLevelBonuses.begin(), kLevelBonuses.end(), army.LevelBonus) == kLevelBonuses.end()) {
        return ::testing::AssertionFailure() << name << ": LevelBonus " << army.LevelBonus;
    }
    std::int64_t total = army.RatioBonus + army.LevelBonus;
    for (const std::int32_t value : army.OptResult) {
        total += value;
    }
    for (int i = 0; i < kModSlots; ++i) {
        // Exactly 1 means checked; a row holding 2 adds nothing.
        if (army.MiscChk[i] == 1) {
            total += army.MiscVal[i];
        }
    }
    if (army.TotalMod != clampToCount(total)) {
        return ::testing::AssertionFailure() << name << ": TotalMod " << army.TotalMod << " for " << total;
    }
    // The option buttons of each frame, by their index ranges.
    constexpr std::array<std::array<int, 2>, 8> kGroups{
        {{0, 3}, {4, 6}, {7, 12}, {13, 19}, {20, 24}, {25, 29}, {39, 40}, {41, 46}}};
    int leadership = 0;
    // The ranges include both ends. Options 30 to 38 are in no group and go unchecked, and a group
    // with nothing selected passes.
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        int selected = 0;
        for (int i = kGroups[g][0]; i <= kGroups[g][1]; ++i) {
            selected += army.OptVal[i] == -1 ? 1 : 0;
        }
        // 20 to 24 and 39 to 40 are one frame.
        if (g == 4 || g == 6) {
            // Carries the count from group 4 over to group 6: options 22 and 39 selected together
            // pass group 4 with one and fail group 6 with two. Group 5, in between, leaves it
            // alone.
            leadership += selected;
            selected = leadership;
        }
        if (selected > 1) {
            return ::testing::AssertionFailure()
                   << name << ": " << selected << " options selected in group " << g;
        }
    }
    return ::testing::AssertionSuccess();
}

// The invariants of both sides and of the edited army, and that only one side
// holds a troop ratio bonus.
inline ::testing::AssertionResult holdsInvariants(const Armies& armies) {
    for (const auto& [army, name] :
         {std::pair{&armies.CurArmy, "CurArmy"}, std::pair{&armies.SideArmy[0], "Side A"},
          std::pair{&armies.SideArmy[1], "Side B"}}) {
        if (auto result = holdsArmyInvariants(*army, name); !result) {
            return result;
        }
    }
    // Both bonuses may be 0, as neither side has to outnumber the other.
    if (armies.SideArmy[0].RatioBonus > 0 && armies.SideArmy[1].RatioBonus > 0) {
        return ::testing::AssertionFailure() << "both sides hold a ratio bonus";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace haldrim::test
