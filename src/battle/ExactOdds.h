#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Simulation.h"
#include "core/ArmyRecord.h"
#include "core/NumberText.h"

namespace haldrim {

class MainForm;

// What the next "Roll All" and its second victor's roll read from the combat
// tab: the totals, and what the last battle left that a tie reads again.
struct BattleSetup {
    std::string totalA;          // txtTotalMod(0)
    std::string totalB;          // txtTotalMod(1)
    std::string lastResultB;     // txtResult(1), read when Side A's roll is evaluated
    std::string lastVictorRoll;  // txtVictorCasRoll, read by a tie before the new roll
    std::array<std::int32_t, kUnitRows> unitsA{};
    std::array<std::int32_t, kUnitRows> unitsB{};
    NumberLocale locale;  // the victor's rows read the "0.0" text

    bool operator==(const BattleSetup&) const = default;
};

BattleSetup battleSetupOf(const MainForm& form);

// One value of a distribution and its probability (0 to 1).
struct OddsShare {
    double value = 0.0;
    double probability = 0.0;
};

// One value of a distribution in whole steps and how many of the walk's
// paths end in it.
struct LossCount {
    std::int64_t steps = 0;
    std::int64_t count = 0;

    bool operator==(const LossCount&) const = default;
};

struct ExactOdds {
    double winA = 0.0;  // probabilities, 0 to 1
    double winB = 0.0;
    double tie = 0.0;
    double averageCasualtiesA = 0.0;  // percent, as the simulation tallies them
    double averageCasualtiesB = 0.0;
    std::vector<OddsShare> margins;           // 0 for a tie
    std::vector<OddsShare> loserCasualties;   // LC
    std::vector<OddsShare> victorCasualties;  // VCFinal, the float
    // Each side's casualty percentage, LC or VCFinal, as the simulation tallies it.
    std::vector<OddsShare> casualtiesA;
    std::vector<OddsShare> casualtiesB;
    std::array<double, kUnitRows> expectedLossesA{};
    std::array<double, kUnitRows> expectedLossesB{};
    // Every path of the walk counts once; the counts below are over this many.
    std::int64_t paths = 0;
    // By side, Side A's first: its casualty percentage in hundredths, and the
    // percentage its loss rows read, each by rising value.
    std::array<std::vector<LossCount>, 2> casualtyCounts;
    std::array<std::vector<LossCount>, 2> rowPercentageCounts;
};

// The chances of the outcomes alone, 0 to 1: the battle rolls without the
// victor's, a small part of the work of exactOdds.
struct WinChances {
    double winA = 0.0;
    double winB = 0.0;
    double tie = 0.0;
};

// The odds of the battle the simulation would fight next, found by walking
// every die and share; no die is drawn. Probabilities are counted as whole
// numbers over one common denominator, so they are exact to the last bit of
// the final division.
ExactOdds exactOdds(const BattleSetup& setup);
ExactOdds exactOdds(const MainForm& form);
// The same chances as exactOdds gives.
WinChances winChances(const BattleSetup& setup);

// The figures in the form of the simulation's report.
SimulationFigures figuresOf(const ExactOdds& odds);

}  // namespace haldrim
