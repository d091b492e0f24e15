#pragma once

namespace haldrim {

class MainForm;

// Asks before the main window closes, whatever made it close; true when it
// may close.
bool Form_QueryUnload(MainForm& form);

}  // namespace haldrim
