#pragma once

namespace haldrim {

class MainForm;

// Shows the selected tab's frame and, for an army tab, loads its army.
void TabStrip_Click(MainForm& form);
// Fills every army tab control from CurArmy.
void CurArmy_Update(MainForm& form);
// Copies CurArmy into the slot of the selected army tab.
void CurArmy_Save(MainForm& form);

}  // namespace haldrim
