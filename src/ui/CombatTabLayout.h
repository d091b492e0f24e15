#pragma once

namespace haldrim {

class MainForm;

// Captions, static labels and frames of the combat tab, and the geometry of
// every control in it, in twips.
void layoutCombatTab(MainForm& form);

}  // namespace haldrim
