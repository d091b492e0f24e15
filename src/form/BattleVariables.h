#pragma once

#include <cstdint>

namespace haldrim {

// The battle state, variables of the main window; all 0 when it opens.
struct BattleVariables {
    std::int32_t WinSide = 0;       // 0 Side A won, 1 Side B won, 2 tie
    std::int32_t WinBy = 0;         // the margin, never negative
    std::int32_t ResA = 0;          // Side A's battle result as last read
    std::int32_t ResB = 0;          // Side B's
    std::int32_t CasRollBonus = 0;  // bonus to the victor's casualty roll
    std::int32_t LC = 0;            // the loser's casualty percentage
    std::int32_t VCMin = 0;         // lowest share of LC the victor loses, in percent
    std::int32_t VCMax = 0;         // highest share
    float VCFinal = 0.0F;           // the victor's casualty percentage, LC x share / 100
    // Whether the victor's share shown was drawn or typed for the outcome
    // shown; a share drawn for another outcome says nothing of this one.
    bool victorShareHolds = false;

    bool operator==(const BattleVariables&) const = default;
};

}  // namespace haldrim
