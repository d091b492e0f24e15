/*
 * Copies the form's records, tab strip, page frames and both tabs' states into a value and writes
 * them back.
 */
#include "form/ModelSnapshot.h"

namespace haldrim {

ModelSnapshot takeSnapshot(const MainForm& form) {
    // Filled by position: FrameArmy and FrameCombat have the same type, so swapping them would
    // still compile.
    return {form.armies,        form.TabStrip.state(), form.FrameArmy.state(), form.FrameCombat.state(),
            armyTabState(form), combatState(form)};
}

void restoreSnapshot(MainForm& form, const ModelSnapshot& snapshot) {
    form.armies = snapshot.armies;
    form.TabStrip.restore(snapshot.TabStrip);
    form.FrameArmy.restore(snapshot.FrameArmy);
    form.FrameCombat.restore(snapshot.FrameCombat);
    restoreArmyTabState(form, snapshot.armyTab);
    restoreCombatState(form, snapshot.combat);
}

}  // namespace haldrim
