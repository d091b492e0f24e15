#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/BattleRecord.h"
#include "core/NumberText.h"

namespace haldrim {

class MainForm;

struct BattleTally {
    std::int32_t N = 0;  // battles fought
    double winsA = 0.0;
    double winsB = 0.0;
    double ties = 0.0;
    double casA = 0.0;  // sums of casualty percentages
    double casB = 0.0;
    double casSquaresA = 0.0;  // and of their squares, for the spread
    double casSquaresB = 0.0;
};

struct SimulationFigures {
    double winsAPercent = 0.0;
    double winsBPercent = 0.0;
    double tiesPercent = 0.0;
    double averageCasualtiesA = 0.0;
    double averageCasualtiesB = 0.0;
};

SimulationFigures figuresOf(const BattleTally& tally);

// The input box's answer as a number of battles, at least 1.
std::int32_t simulationCount(const std::optional<std::string>& answer);

// One battle as the simulation fights it: Roll All, then the second victor's
// roll when a natural one or twenty checked a box.
void fightBattle(MainForm& form);
// The same battle, with its record: as the tab showed it after Roll All, and
// after the second victor's roll when there was one.
BattleRecord fightRecordedBattle(MainForm& form);

// Fights count battles through the combat tab's handlers. Stops early when
// the platform's progress report asks to; N is then the battles fought.
BattleTally simulateBattles(MainForm& form, std::int32_t count);

// The 13 report lines, each ending in CR LF.
std::string simulationReport(const BattleTally& tally, const NumberLocale& locale);

// The whole of cmdSimulate_Click (input box, battles, report), returning the tally.
BattleTally runSimulation(MainForm& form);
// The press of Simulate, told to onSimulated.
void cmdSimulate_Click(MainForm& form);

}  // namespace haldrim
