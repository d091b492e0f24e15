#pragma once

namespace haldrim {

class MainForm;

// Subtracts the "Loses:" column of side `index` (0 A, 1 B) from its army.
void cmdApplyCasualties_Click(MainForm& form, int index);
// Shows side's unit counts in its "Had:" rows and rates both armies from
// them, as Apply Casualties does once it subtracted the losses.
void rateAfterLosses(MainForm& form, int side);
void wireApplyCasualties(MainForm& form);

}  // namespace haldrim
