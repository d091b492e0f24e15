#pragma once

namespace haldrim {

class MainForm;

// Subtracts the "Loses:" column of side `index` (0 A, 1 B) from its army.
void cmdApplyCasualties_Click(MainForm& form, int index);
void wireApplyCasualties(MainForm& form);

}  // namespace haldrim
