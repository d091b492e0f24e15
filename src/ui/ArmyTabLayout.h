#pragma once

namespace haldrim {

class MainForm;

// Captions, static labels and frames of the army tab, and the geometry of
// every control in it, in twips.
void layoutArmyTab(MainForm& form);

}  // namespace haldrim
