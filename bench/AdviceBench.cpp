#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "form/MainForm.h"
#include "session/Advice.h"
#include "session/Program.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {
namespace {

// Two armies of eight units on the shipped catalogue, each with an option in
// most categories and a few rows ticked, as a game master leaves them before
// a battle; the combat tab is shown.
struct ArmiesBeforeBattle {
    ArmiesBeforeBattle() {
        program.Form_Load();
        MainForm& form = program.form();
        for (const int tab : {kTabSideA, kTabSideB}) {
            form.TabStrip.select(tab);
            const bool sideA = tab == kTabSideA;
            for (int row = 0; row < kUnitRows; ++row) {
                form.txtUnitType[row].setText("Unit " + std::to_string(row + 1));
                form.txtUnitNum[row].setText(std::to_string((sideA ? 150 : 130) + 25 * row));
            }
            for (const int option :
                 sideA ? std::array{2, 5, 9, 14, 22, 26, 44} : std::array{3, 6, 8, 15, 21, 25, 45}) {
                form.opt[static_cast<std::size_t>(option)]->setSelected(true);
            }
            for (const std::size_t row :
                 sideA ? std::array<std::size_t, 3>{1, 7, 13} : std::array<std::size_t, 3>{2, 5, 20}) {
                form.chkMisc[row]->setChecked(true);
            }
            form.cmbLevel.setText(sideA ? "6" : "4");
        }
        form.TabStrip.select(kTabCombat);
    }

    BatchPlatform platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom random{7};
    Program program{platform, random};
};

// Every change of both sides, as the Odds window works them out after an edit.
void BM_AdviceForBothSides(benchmark::State& state) {
    const ArmiesBeforeBattle armies;
    std::size_t changes = 0;
    for (auto _ : state) {
        const Advice advice = advise(armies.program);
        changes = advice.sides[0].size() + advice.sides[1].size();
        benchmark::DoNotOptimize(advice);
    }
    state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_AdviceForBothSides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace haldrim
