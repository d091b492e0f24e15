#pragma once

#include <filesystem>
#include <string>

#include "form/MainForm.h"
#include "session/Program.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {

// Two armies of eight units, close enough that most campaigns run for
// several battles, on the shipped catalogue.
struct ArmiesInPlay {
    ArmiesInPlay() {
        program.Form_Load();
        MainForm& form = program.form();
        for (const int tab : {kTabSideA, kTabSideB}) {
            form.TabStrip.select(tab);
            for (int row = 0; row < kUnitRows; ++row) {
                form.txtUnitType[row].setText("Unit " + std::to_string(row + 1));
                form.txtUnitNum[row].setText(std::to_string((tab == kTabSideA ? 90 : 80) + 10 * row));
            }
        }
        form.TabStrip.select(kTabCombat);
    }

    BatchPlatform platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom random{7};
    Program program{platform, random};
};

}  // namespace haldrim
