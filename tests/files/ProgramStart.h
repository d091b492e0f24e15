#pragma once

#include "form/MainForm.h"

#include "army/EditingCycle.h"

namespace haldrim::test {

// Start-up's order on a wired form without a catalogue: both sides hold the
// same rated empty army and Side A's tab is shown.
inline void startAsTheProgramDoes(MainForm& form) {
    form.armies.CurArmy = form.armies.SideArmy[0];
    startBothSides(form);
}

}  // namespace haldrim::test
