#pragma once

#include <filesystem>

#include "form/MainForm.h"
#include "session/Program.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {

// A started program with the shipped catalogue and two small armies, on Side A's tab.
class StartedProgram {
public:
    StartedProgram() : m_program(m_platform, m_random) {
        m_program.Form_Load();
        MainForm& form = m_program.form();
        form.txtUnitNum[1].setText("75");
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText("120");
        form.opt[3]->setSelected(true);
        form.TabStrip.select(kTabSideA);
    }

    MainForm& form() { return m_program.form(); }

private:
    BatchPlatform m_platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom m_random{1};
    Program m_program;
};

}  // namespace haldrim
