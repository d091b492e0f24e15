#pragma once

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Shows the selected tab's frame and, for an army tab, loads its army.
void TabStrip_Click(MainForm& form);
// Fills every army tab control from CurArmy.
void CurArmy_Update(MainForm& form);
// Copies CurArmy into the slot of the selected army tab.
void CurArmy_Save(MainForm& form);
// The army of side (0 Side A, 1 Side B) as Save would write it now: while
// its tab shows, the one being edited; the slot gets it once the edit's
// handler ran.
const ArmyRecord& sideArmyNow(const MainForm& form, int side);
// Start-up's last steps, once the catalogue is read: the edited army is rated,
// both sides hold it, each facing the other's level, and the tab shown is filled.
void startBothSides(MainForm& form);

}  // namespace haldrim
