#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

#include "battle/CombatTab.h"
#include "battle/Simulation.h"
#include "cli/BatchPlatform.h"
#include "core/MainForm.h"
#include "core/Random.h"

namespace haldrim {
namespace {

constexpr std::int32_t kBattlesPerRun = 10000;

// Two armies of eight units, so every loss row is computed from a real count.
struct SimulationForm {
    SimulationForm() {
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

void BM_SimulatedBattles(benchmark::State& state) {
    SimulationForm simulation;
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulateBattles(simulation.form, kBattlesPerRun));
    }
    state.SetItemsProcessed(state.iterations() * kBattlesPerRun);
    state.SetLabel("items: battles");
}
BENCHMARK(BM_SimulatedBattles);

// The whole button: input box, battles and report, for growing N.
void BM_SimulateButton(benchmark::State& state) {
    SimulationForm simulation;
    simulation.platform.setInputAnswer(std::to_string(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSimulation(simulation.form));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateButton)->Arg(1)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace haldrim
