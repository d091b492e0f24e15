#pragma once

#include <array>
#include <cstdint>

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

class MainForm;
class RandomSource;

// What a campaign's battles read from the form before the first one.
struct PlainBattlesStart {
    std::array<std::array<std::int32_t, kUnitRows>, 2> units{};
    std::array<std::int32_t, 2> soldiers{};  // TotalNo
    // Each side's total without its troop ratio bonus, as CalcArmyTotal sums it.
    std::array<std::int64_t, 2> totalBeforeRatio{};
    std::array<std::int32_t, 2> totalsRead{};  // the combat tab's total boxes, as a roll reads them
    std::int32_t lastResultB = 0;
    std::int32_t standingRoll = 0;  // the victor's roll a tie reads again
    std::int32_t vcMin = 0;
    std::int32_t vcMax = 0;
    NumberLocale locale;
};

PlainBattlesStart plainBattlesStart(const MainForm& form);

// The battles of one campaign on plain numbers: each is Roll All, the second
// victor's roll when due and Apply Casualties of Side A then Side B, giving
// what that chain of handlers leaves in the armies and the outcome, with the
// same dice in the same order. A forecast fights millions of battles, and
// nothing of the form but these numbers outlasts a battle.
class PlainBattles {
public:
    PlainBattles(const PlainBattlesStart& start, RandomSource& random);

    void fightBattle();

    std::int32_t winSide() const { return m_winSide; }
    std::int32_t winBy() const { return m_winBy; }
    const std::array<std::int32_t, kUnitRows>& units(int side) const { return m_units[side]; }
    std::int32_t soldiers(int side) const { return m_soldiers[side]; }
    std::int32_t totalMod(int side) const { return m_totalMod[side]; }
    std::int32_t totalRead(int side) const { return m_totalsRead[side]; }

private:
    void evaluate(std::int32_t resultA, std::int32_t resultB);
    void readVictorRoll();
    void rollVictor();
    void drawShare();
    void apply();

    const PlainBattlesStart& m_start;
    RandomSource& m_random;
    std::array<std::array<std::int32_t, kUnitRows>, 2> m_units;
    std::array<std::int32_t, 2> m_soldiers;
    std::array<std::int32_t, 2> m_totalMod{};
    std::array<std::int32_t, 2> m_totalsRead;
    std::int32_t m_lastB;
    std::int32_t m_standing;
    std::int32_t m_vcMin;
    std::int32_t m_vcMax;
    std::int32_t m_winSide = 0;
    std::int32_t m_winBy = 0;
    std::int32_t m_bonus = 0;
    std::int32_t m_lc = 0;
    std::int32_t m_share = 0;
    bool m_plus = false;
    bool m_minus = false;
};

}  // namespace haldrim
