#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/BattleFile.h"

#include "core/ArmyRecord.h"
#include "core/Result.h"

namespace haldrim {

class MainForm;
class Program;

// What a battle file opened leaves for the next save beside the armies: the
// rows its armies tick that the catalogue in use lacks, each with the name
// of the army that ticks them, and its seed.
struct BattleFileExtras {
    struct KeptRows {
        std::string armyName;
        std::vector<TickedRow> rows;
    };
    std::vector<KeptRows> kept;
    std::optional<std::uint64_t> seed;
};

// The armies a battle file opens with, their rows ticked by name on the
// form's catalogue; refused, with what is wrong, when an army does not read
// or the combat tab does not fit the form's.
struct BattleToOpen {
    std::array<ArmyRecord, 2> armies;
    std::array<std::vector<TickedRow>, 2> missing;  // each side's
};
Result<BattleToOpen> battleToOpen(const MainForm& form, const BattleFile& battle);

// The run as a battle file holds it: both armies as they stand, the rows they
// tick (with those kept for them), the combat tab and the whole log.
BattleFile battleFileOf(const Program& program, const BattleFileExtras& extras);

// "The catalogue in use has no rows named ...": the one message of rows
// left out.
std::string missingRowsMessage(const std::vector<TickedRow>& missing);

// Opens the battle file at path as one undoable step; every failure is told
// the user first, and leaves the program as it was.
Result<> openBattleFile(Program& program, const std::string& path);
// Writes the run to a battle file through the safe save; a failure is told.
Result<> saveBattleFile(Program& program, const std::string& path);
// The same through the open and save dialogs; cancelled when no file was chosen.
Result<> openBattleChosen(Program& program);
Result<> saveBattleChosen(Program& program);

}  // namespace haldrim
