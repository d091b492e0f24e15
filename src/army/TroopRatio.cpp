/*
 * Turns two armies' soldier totals into a ratio, a bonus for the larger army and the labels that
 * show both. rateTroopRatio reads TotalNo of the armies, so the totals must be current before it
 * runs; it then writes RatioBonus to own and, if there is one, to the opponent. CalcTroopRatio is
 * the same run with CurArmy as the army rated. experienceBonus stands apart and works from levels
 * alone.
 */
#include "army/TroopRatio.h"

#include <array>
#include <cmath>
#include <string>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr double kMaxBonusRatio = 11.0;
constexpr std::int16_t kMaxRatioBonus = 20;
// Lies above both kMaxBonusRatio and kMaxShownRatio, so it earns the full bonus of 20 and reads ">
// 99:1".
constexpr double kNoOpponentRatio = 999.0;
constexpr double kMaxShownRatio = 99.0;
constexpr char kRatioSuffix[] = ":1";
constexpr char kRatioAbove99[] = "> 99:1";
constexpr char kRatioBelowOne[] = "< 1:1";

constexpr float kMaxLevelRatio = 11.0F;
constexpr std::array<std::int16_t, 12> kExperienceBonus{0, 0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 20};

// Ratio of the larger total to the smaller; an empty or negative smaller side
// counts as hopelessly outnumbered.
double ratioOf(std::int32_t larger, std::int32_t smaller) {
    if (larger == 0 && smaller == 0) {
        return 1.0;
    }
    if (smaller > 0) {
        return static_cast<double>(larger) / static_cast<double>(smaller);
    }
    return kNoOpponentRatio;
}

std::string ratioText(double ratio, const NumberLocale& locale) {
    if (ratio > kMaxShownRatio) {
        return kRatioAbove99;
    }
    return formatOneDecimal(ratio, locale) + kRatioSuffix;
}

}  // namespace

std::int16_t troopRatioBonus(double ratio) {
    if (ratio >= kMaxBonusRatio) {
        return kMaxRatioBonus;
    }
    // One more for each half in the ratio: 1.0 gives 0, 1.5 gives 1, 10.9 gives floor(21.8) - 2 =
    // 19.
    return static_cast<std::int16_t>(std::floor(2.0 * ratio) - 2.0);
}

std::int16_t experienceBonus(float ownLevel, float otherLevel) {
    float ratio = otherLevel == 0.0F ? 0.0F : ownLevel / otherLevel;
    // Written as "not at least 1" so that a level ratio of NaN gives no bonus.
    if (!(ratio >= 1.0F)) {
        ratio = 0.0F;
    }
    if (ratio > kMaxLevelRatio) {
        ratio = kMaxLevelRatio;
    }
    // The ratio is now 0 or from 1 to 11, which keeps the index inside the table. In the default
    // rounding mode halves go to the even number: 2.5 reads entry 2 and gives 1, 3.5 reads entry 4
    // and gives 5.
    return kExperienceBonus[static_cast<std::size_t>(std::nearbyint(ratio))];
}

std::array<std::int16_t, 2> ratioBonuses(std::int32_t ownTotal, std::int32_t otherTotal) {
    if (ownTotal >= otherTotal) {
        return {troopRatioBonus(ratioOf(ownTotal, otherTotal)), 0};
    }
    return {0, troopRatioBonus(ratioOf(otherTotal, ownTotal))};
}

void rateTroopRatio(MainForm& form, ArmyRecord& own, ArmyRecord* opposing) {
    // Without an opposing slot the opponent is an empty army whose bonus is
    // computed and dropped.
    const std::int32_t ownTotal = own.TotalNo;
    const std::int32_t other = opposing != nullptr ? opposing->TotalNo : 0;
    const std::array<std::int16_t, 2> bonuses = ratioBonuses(ownTotal, other);
    own.RatioBonus = bonuses[0];
    form.lblRatio.setCaption(ownTotal >= other ? ratioText(ratioOf(ownTotal, other), form.locale)
                                               : std::string(kRatioBelowOne));
    form.lblRatioBonus.setCaption(SignedText(own.RatioBonus));
    if (opposing != nullptr) {
        opposing->RatioBonus = bonuses[1];
    }
}

void CalcTroopRatio(MainForm& form, std::int16_t side) {
    rateTroopRatio(form, form.armies.CurArmy, opposingSlot(form.armies, side));
}

}  // namespace haldrim
