/*
 * Fights a campaign's battles on integers instead of form controls. plainBattlesStart takes the
 * numbers from the form once; each fightBattle then rolls both sides, evaluates the results, draws
 * the victor's share and applies the losses, which gives the units and totals the next battle
 * starts from. Side B's last result, the victor's standing roll and the share's range also carry
 * over, so the outcome depends on the order of battles. The start is held by reference and must
 * outlive the PlainBattles made from it.
 */
#include "session/PlainBattles.h"

#include <algorithm>
#include <span>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "army/TroopRatio.h"
#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "battle/ExactOddsCounts.h"
#include "core/Random.h"

namespace haldrim {

namespace {

// A whole number written into a box and read back: SafeInt clamps it.
std::int32_t readBack(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kIntLimit, kIntLimit));
}

// CalcArmyTotal's sum without the troop ratio bonus: nothing in it changes
// while the campaign lasts.
std::int64_t totalBeforeRatio(const ArmyRecord& army) {
    return modifierSum(army) + experienceBonus(army.AvgLevel, army.OtherLevel);
}

// The victor's loss rows read the percentage's one-decimal text back.
std::int32_t victorRowPercent(std::int64_t hundredths, const NumberLocale& locale) {
    // Percentages of zero or more come from the locale's table; a negative one is formatted and
    // read back on the spot.
    if (hundredths >= 0) {
        return exact::RowPercentages::of(locale).at(hundredths);
    }
    return safeIntInLocale(formatHundredthsOneDecimal(hundredths, locale), locale);
}

}  // namespace

PlainBattlesStart plainBattlesStart(const MainForm& form) {
    PlainBattlesStart start;
    for (int side = 0; side < 2; ++side) {
        const ArmyRecord& army = form.armies.SideArmy[side];
        std::copy_n(army.UnitNum.begin(), kUnitRows, start.units[side].begin());
        start.soldiers[side] = army.TotalNo;
        start.totalBeforeRatio[side] = totalBeforeRatio(army);
        start.totalsRead[side] = SafeInt(form.txtTotalMod[side].text());
    }
    start.lastResultB = SafeInt(form.txtResult[1].text());
    start.standingRoll = SafeInt(form.txtVictorCasRoll.text());
    start.vcMin = form.VCMin;
    start.vcMax = form.VCMax;
    start.locale = form.locale;
    return start;
}

PlainBattles::PlainBattles(const PlainBattlesStart& start, RandomSource& random)
    : m_start(start),
      m_random(random),
      m_units(start.units),
      m_soldiers(start.soldiers),
      m_totalsRead(start.totalsRead),
      m_lastB(start.lastResultB),
      m_standing(start.standingRoll),
      m_vcMin(start.vcMin),
      m_vcMax(start.vcMax) {}

void PlainBattles::fightBattle() {
    m_plus = false;
    m_minus = false;
    const std::int32_t resultA = readBack(static_cast<std::int64_t>(RollD20(m_random)) + m_totalsRead[0]);
    // Side A's new result meets Side B's last one first.
    evaluate(resultA, m_lastB);
    // The first evaluation isn't wasted work: a tie with the old result reads the standing roll,
    // draws a share and may set a flag that calls for the second victor's roll below.
    m_lastB = readBack(static_cast<std::int64_t>(RollD20(m_random)) + m_totalsRead[1]);
    evaluate(resultA, m_lastB);
    rollVictor();
    // The second roll happens once at most, even if it sets a flag again.
    if (m_plus || m_minus) {
        rollVictor();
    }
    apply();
}

void PlainBattles::evaluate(std::int32_t resultA, std::int32_t resultB) {
    m_winSide = resultA > resultB ? kSideAWon : resultA < resultB ? kSideBWon : kTie;
    m_winBy = resultA > resultB ? resultA - resultB : resultB - resultA;
    m_bonus = CasualtyRollBonus(m_winBy);
    m_lc = BattleOutcome(m_winBy).percentage;
    if (m_winSide == kTie) {
        readVictorRoll();
    }
}

void PlainBattles::readVictorRoll() {
    // The bonus is worked out from the flags as they stood before this row, which may set one for
    // the next roll.
    const VictorCasualtyResult row =
        VictorCasualtyTable(m_standing, adjustedCasualtyBonus(m_bonus, m_plus, m_minus), m_plus, m_minus);
    // A row without a range leaves the former one in force, even one from an earlier battle.
    if (row.setsRange) {
        m_vcMin = row.min;
        m_vcMax = row.max;
    }
    m_plus = m_plus || row.check == SecondRoll::Plus5;
    m_minus = m_minus || row.check == SecondRoll::Minus5;
    // A tie replaces the row's range with the fixed share, but keeps any flag the row set.
    if (m_winSide == kTie) {
        m_vcMin = kTieShare;
        m_vcMax = kTieShare;
        drawShare();
    }
}

void PlainBattles::rollVictor() {
    const std::int32_t face = RollD20(m_random);
    // The standing roll is stored with its bonus included, and a later tie reads it again.
    m_standing = readBack(static_cast<std::int64_t>(face) + adjustedCasualtyBonus(m_bonus, m_plus, m_minus));
    readVictorRoll();
    drawShare();
}

void PlainBattles::drawShare() {
    m_share = readBack(RollRange(m_random, m_vcMin, m_vcMax));
}

void PlainBattles::apply() {
    const int loser = loserSide(m_winSide);
    std::array<std::int32_t, 2> percents{};
    percents[loser] = m_lc;
    // The victor loses a share of the loser's percentage: 20 % with a share of 50 makes 1000
    // hundredths, which is 10 %.
    percents[1 - loser] = victorRowPercent(static_cast<std::int64_t>(m_lc) * m_share, m_start.locale);
    for (int side = 0; side < 2; ++side) {
        for (std::int32_t& count : m_units[side]) {
            // The subtraction runs in 64 bits and is clamped before it goes back into 32.
            count = clampToLongRange(static_cast<std::int64_t>(count) - UnitLosses(count, percents[side]));
        }
        m_soldiers[side] = totalSoldiers(std::span<const std::int32_t>(m_units[side]));
    }
    // Side B is rated last, against Side A after its losses.
    const std::array<std::int16_t, 2> bonuses = ratioBonuses(m_soldiers[1], m_soldiers[0]);
    // ratioBonuses was given Side B first, so its answers are swapped back into side order.
    const std::array<std::int16_t, 2> ratio{bonuses[1], bonuses[0]};
    for (int side = 0; side < 2; ++side) {
        // Starting again from the total without the ratio keeps the bonuses of successive battles
        // from piling up.
        m_totalMod[side] = clampToLongRange(m_start.totalBeforeRatio[side] + ratio[side]);
        m_totalsRead[side] = readBack(m_totalMod[side]);
    }
}

}  // namespace haldrim
