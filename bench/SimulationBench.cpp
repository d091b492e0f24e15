/*
 * Times the battle simulation at two levels, the bare battle loop and the complete button action
 * around it. Both use the same fixture of two full armies, built once before timing starts.
 */
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

#include "EightUnitCombatTab.h"

#include "battle/Simulation.h"

namespace haldrim {
namespace {

constexpr std::int32_t kBattlesPerRun = 10000;

void BM_SimulatedBattles(benchmark::State& state) {
    EightUnitCombatTab simulation;
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulateBattles(simulation.form, kBattlesPerRun));
    }
    // Each iteration fights 10,000 battles, so the rate reads as battles per second.
    state.SetItemsProcessed(state.iterations() * kBattlesPerRun);
    state.SetLabel("items: battles");
}
BENCHMARK(BM_SimulatedBattles);

// The whole button: input box, battles and report, for growing N.
void BM_SimulateButton(benchmark::State& state) {
    EightUnitCombatTab simulation;
    // The answer is set before the loop, so the input box gets N without anyone typing.
    simulation.platform.setInputAnswer(std::to_string(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSimulation(simulation.form));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateButton)->Arg(1)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace haldrim
