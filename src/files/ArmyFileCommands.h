#pragma once

namespace haldrim {

class MainForm;

void cmdLoadArmy_Click(MainForm& form);
void cmdSaveArmy_Click(MainForm& form);

// Attaches the Load and Save buttons of the army tab.
void wireArmyFiles(MainForm& form);

}  // namespace haldrim
