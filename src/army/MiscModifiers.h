#pragma once

namespace haldrim {

class MainForm;

// Reads modif.txt from the program's folder (or the form's chosen catalogue)
// and creates one misc row per entry, each with its handlers attached.
void ReadMiscMod(MainForm& form);
// Gives to the catalogue rows that from has beyond to's own, as ReadMiscMod
// made them (place, caption, list, help topic, handlers); what the user set
// in them is part of a snapshot.
void copyMiscRows(const MainForm& from, MainForm& to);
// Stacks the misc rows below the invisible template row.
void PositionMiscMod(MainForm& form);

void chkMisc_Click(MainForm& form, int index);
void cmbMisc_Change(MainForm& form, int index);
void cmbMisc_Click(MainForm& form, int index);

}  // namespace haldrim
