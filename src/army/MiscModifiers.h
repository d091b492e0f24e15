#pragma once

namespace haldrim {

class MainForm;

// Reads modif.txt from the program's folder (or the form's chosen catalogue)
// and creates one misc row per entry, each with its handlers attached.
void ReadMiscMod(MainForm& form);
// Stacks the misc rows below the invisible template row.
void PositionMiscMod(MainForm& form);

void chkMisc_Click(MainForm& form, int index);
void cmbMisc_Change(MainForm& form, int index);
void cmbMisc_Click(MainForm& form, int index);

}  // namespace haldrim
