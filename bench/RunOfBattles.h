#pragma once

#include <filesystem>

#include "form/MainForm.h"
#include "session/Program.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {

inline constexpr int kBattles = 100;

// A run of a hundred battles, each with one side's casualties applied: a
// hundred log entries and a full undo history.
struct RunOfBattles {
    RunOfBattles() {
        program.Form_Load();
        MainForm& form = program.form();
        form.txtArmyName.setText("Ironguard");
        form.txtUnitNum[0].setText("200000");
        form.chkMisc[2]->setChecked(true);
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText("300000");
        form.TabStrip.select(kTabCombat);
        for (int battle = 0; battle < kBattles; ++battle) {
            form.cmdRollAll.click();
            form.cmdApplyCasualties[battle % 2].click();
        }
    }

    BatchPlatform platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom random{7};
    Program program{platform, random};
};

}  // namespace haldrim
