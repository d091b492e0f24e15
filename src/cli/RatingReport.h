#pragma once

#include <iosfwd>

namespace haldrim {

class MainForm;

// Both sides' ratings as the army tabs show them, and the troop ratio that the
// selected army tab shows: a small table for people, or one JSON line.
void writeRatingTable(std::ostream& out, const MainForm& form);
void writeRatingJson(std::ostream& out, const MainForm& form);

}  // namespace haldrim
