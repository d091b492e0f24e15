#pragma once

#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "cli/BatchPlatform.h"
#include "core/ArmyRecord.h"
#include "core/Random.h"

namespace haldrim {

// Two armies of eight units on a wired combat tab, so every loss row is
// computed from a real count.
struct EightUnitCombatTab {
    EightUnitCombatTab() {
        wireCombatTab(form);
        for (int row = 0; row < kUnitRows; ++row) {
            form.armies.SideArmy[0].UnitNum[row] = 150 * (row + 1);
            form.armies.SideArmy[1].UnitNum[row] = 1000 + 37 * row;
        }
        form.txtTotalMod[0].setText("+3");
        form.txtTotalMod[1].setText("0");
    }

    BatchPlatform platform{"."};
    SeededRandom random{7};
    MainForm form{platform, random};
};

}  // namespace haldrim
