#pragma once

#include "form/ArmyTabState.h"
#include "form/CombatState.h"
#include "form/Controls.h"
#include "form/MainForm.h"

#include "core/ArmyRecord.h"

namespace haldrim {

// The whole model as a value: the three army records, the tab shown, and
// both tabs' state. Taking one copies; restoring runs no handler, so a
// snapshot can be put back at any point between two events.
struct ModelSnapshot {
    Armies armies;
    TabStripControl::State TabStrip;
    Frame::State FrameArmy;
    Frame::State FrameCombat;
    ArmyTabState armyTab;
    CombatState combat;

    bool operator==(const ModelSnapshot&) const = default;
};

ModelSnapshot takeSnapshot(const MainForm& form);
// The observer hears of exactly the controls whose state differs, once each.
void restoreSnapshot(MainForm& form, const ModelSnapshot& snapshot);

}  // namespace haldrim
