#pragma once

#include "army/ArmyTotal.h"
#include "core/MainForm.h"

namespace haldrim::test {

// Start-up's order on a wired form without a catalogue: both sides hold the
// same rated empty army and Side A's tab is shown.
inline void startAsTheProgramDoes(MainForm& form) {
    form.armies.CurArmy = form.armies.SideArmy[0];
    CalcTotal(form);
    form.armies.SideArmy[0] = form.armies.CurArmy;
    form.armies.SideArmy[1] = form.armies.CurArmy;
    form.TabStrip.select(kTabSideA);
}

}  // namespace haldrim::test
