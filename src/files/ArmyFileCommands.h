#pragma once

#include <string>

#include "core/Result.h"

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Both loads succeed when an army was loaded, which CommonDialogFileName then
// names and onArmyLoaded is told of; a failure is what the user was told.
Result<> cmdLoadArmy_Click(MainForm& form);
// Load on the army tab shown, as if the Load dialog had answered path: for a
// file named on the command line, dropped on the window or picked from the
// recent ones. Refused on the combat tab, as Load is; a missing file is
// reported with its path, as no dialog has just shown it.
Result<> loadArmyFrom(MainForm& form, const std::string& path);
// What Load does with the army it read, for an army read from elsewhere:
// puts it on the army tab shown, facing the other side, and rates it; told
// to no one, as it came from no army file.
void putLoadedArmy(MainForm& form, ArmyRecord army);
// Succeeds when the army was written to a file, which onArmySaved is told of;
// a failure is what the user was told.
Result<> cmdSaveArmy_Click(MainForm& form);

// Attaches the Load and Save buttons of the army tab.
void wireArmyFiles(MainForm& form);

}  // namespace haldrim
