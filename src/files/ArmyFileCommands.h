#pragma once

#include <string>

namespace haldrim {

class MainForm;

// Both loads say whether an army was loaded; CommonDialogFileName then names
// its file. Each army loaded is told to onArmyLoaded.
bool cmdLoadArmy_Click(MainForm& form);
// Load on the army tab shown, as if the Load dialog had answered path: for a
// file named on the command line, dropped on the window or picked from the
// recent ones. Refused on the combat tab, as Load is; a missing file is
// reported with its path, as no dialog has just shown it.
bool loadArmyFrom(MainForm& form, const std::string& path);
// Whether the army was written to a file, which is then told to onArmySaved.
bool cmdSaveArmy_Click(MainForm& form);

// Attaches the Load and Save buttons of the army tab.
void wireArmyFiles(MainForm& form);

}  // namespace haldrim
