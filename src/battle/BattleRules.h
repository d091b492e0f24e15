#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "core/RichDocument.h"

namespace haldrim {

class RandomSource;

// A description as the two boxes show it: an optional bold heading as a
// paragraph of its own, then the text.
SharedRichDocument descriptionDocument(std::string_view heading, std::string_view text);

// floor(r * 20) + 1.
std::int32_t RollD20(RandomSource& random);

// lo + floor(r * (hi - lo + 1)), for lo <= hi.
std::int32_t RollRange(RandomSource& random, std::int32_t lo, std::int32_t hi);

struct BattleOutcomeResult {
    std::int16_t percentage = 0;  // the loser's casualties
    std::string_view sentence;    // with the control words of its emphasis
    // The sentence as shown, made once and kept for the run, so that a
    // battle shares it without touching its count of owners.
    const SharedRichDocument& document;
};

// The outcome table row of a margin (0 for a tie).
BattleOutcomeResult BattleOutcome(std::int32_t margin);

// floor(margin / 5), at most 5.
std::int32_t CasualtyRollBonus(std::int32_t margin);

// The victor's share in a tie: each side loses the tie's percentage.
inline constexpr std::int32_t kTieShare = 100;

// The bonus of the victor's casualty roll with the second roll's +5 or -5
// that the checked boxes call for.
constexpr std::int32_t adjustedCasualtyBonus(std::int32_t bonus, bool plus5Checked, bool minus5Checked) {
    constexpr std::int32_t kSecondRollAdjustment = 5;
    return bonus + (plus5Checked ? kSecondRollAdjustment : 0) - (minus5Checked ? kSecondRollAdjustment : 0);
}

// Soldiers lost: count x percentage / 100, halves away from zero. Taken in
// 64 bits and clamped to the range a loss is read back in, so it never wraps
// and what is shown is what is applied. Inline, as it runs for every unit of
// every battle.
constexpr std::int32_t UnitLosses(std::int32_t count, std::int32_t percentage) {
    const std::int64_t p = static_cast<std::int64_t>(count) * percentage;
    // |p| is at most 2^62, so the half added for rounding cannot overflow.
    const std::uint64_t magnitude =
        p < 0 ? 0U - static_cast<std::uint64_t>(p) : static_cast<std::uint64_t>(p);
    const auto losses = static_cast<std::int64_t>((magnitude + 50U) / 100U);
    return clampToLongRange(p < 0 ? -losses : losses);
}

// The check box that a natural one or twenty calls for.
enum class SecondRoll { None, Plus5, Minus5 };

struct VictorCasualtyResult {
    int row = 0;                         // 1 to 13, in the order the rows are tried
    std::string_view sentence;           // with the control words of its emphasis
    const SharedRichDocument& document;  // as for BattleOutcomeResult
    bool setsRange = false;              // false: the previous range stands
    std::int32_t min = 0;
    std::int32_t max = 0;
    SecondRoll check = SecondRoll::None;
};

// The first matching row for the roll total and the adjusted bonus (the
// bonus text plus or minus the checked boxes); the natural die is their
// difference, taken exactly.
VictorCasualtyResult VictorCasualtyTable(std::int32_t total, std::int32_t bonus, bool plus5Checked,
                                         bool minus5Checked);

}  // namespace haldrim
