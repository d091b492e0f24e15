#pragma once

#include <string>
#include <vector>

#include "session/BattleFile.h"

#include "army/MiscModifiers.h"
#include "battle/BattleRecord.h"
#include "core/Result.h"

namespace haldrim {

class BatchRun;

// The catalogue that the rows a battle file's armies tick stand in for.
std::vector<StandInRow> standInCatalogue(const BattleFile& battle);

// Puts the battle's armies on their tabs as Load would, the other way round
// when swapped, their rows ticked by name; the rows the catalogue in use
// lacks are passed on as one notice about path. A failure is about path.
Result<> openBattleArmies(BatchRun& batch, const BattleFile& battle, bool swapped, const std::string& path);

// Writes into the battle file at path, through the safe save, both armies as
// they stand, each to the side it was opened from, with the rows they tick
// and those the catalogue in use lacks, the combat tab and the log with
// `fought` after its entries.
Result<> saveIntoBattle(BatchRun& batch, const BattleFile& battle, const BattleRecord& fought, bool swapped,
                        const std::string& path);

}  // namespace haldrim
