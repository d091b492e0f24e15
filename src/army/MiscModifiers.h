#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace haldrim {

class MainForm;

// Reads modif.txt from the program's folder (or the form's chosen catalogue)
// and creates one misc row per entry, each with its handlers attached.
void ReadMiscMod(MainForm& form);

// A catalogue row known only from an army that ticks it: its place, its
// caption and the one value the army gives it.
struct StandInRow {
    std::size_t place = 0;
    std::string caption;
    std::int32_t value = 0;
};
// In place of ReadMiscMod: a catalogue of those rows alone, each at its place
// with its caption and its one value; the places between hold rows without
// a caption, worth +0.
void ReadStandInMiscMod(MainForm& form, const std::vector<StandInRow>& rows);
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
