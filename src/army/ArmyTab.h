#pragma once

namespace haldrim {

class MainForm;

void opt_Click(MainForm& form, int index);
void cmbOpt_Change(MainForm& form, int index);
void cmbOpt_Click(MainForm& form, int index);
void cmbLevel_Change(MainForm& form);
void cmbLevel_Click(MainForm& form);
void txtArmyName_Change(MainForm& form);
void txtUnitType_Change(MainForm& form, int index);
void txtUnitNum_Change(MainForm& form, int index);

// Gives the option buttons their captions and tags and attaches the army
// tab's handlers, the tab strip's among them.
void wireArmyTab(MainForm& form);

}  // namespace haldrim
