#include <atomic>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "form/MainForm.h"
#include "session/Program.h"

#include "battle/BattleLog.h"
#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace {

std::atomic<std::size_t> allocatedBytes{0};

}  // namespace

// Counts the bytes this program allocates, to measure the log's memory.
// g++ at -O3 takes these replacements for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace haldrim {
namespace {

constexpr std::int32_t kLoggedBattles = 100000;

// The started program with two armies of eight units, on the combat tab.
struct StartedProgram {
    StartedProgram() {
        program.Form_Load();
        MainForm& form = program.form();
        for (int side = 0; side < 2; ++side) {
            form.TabStrip.select(kTabSideA + side);
            form.txtArmyName.setText(side == 0 ? "Iron Legion" : "Marsh Raiders");
            for (int row = 0; row < kUnitRows; ++row) {
                form.txtUnitType[row].setText("Unit " + std::to_string(row + 1));
                form.txtUnitNum[row].setText(std::to_string(150 * (row + 1) + 37 * side));
            }
        }
        form.TabStrip.select(kTabCombat);
    }

    BatchPlatform platform{"."};
    SeededRandom random{7};
    Program program{platform, random};
};

// "Simulate N Battles" pressed as a user does, through the button the log
// wraps; compare with BM_SimulateButton, the same run without the button.
void BM_SimulateButtonLogged(benchmark::State& state) {
    StartedProgram started;
    started.platform.setInputAnswer(std::to_string(state.range(0)));
    for (auto _ : state) {
        started.program.form().cmdSimulate.click();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateButtonLogged)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 100,000 battles of Roll All pressed, each one entry of the log; reports
// the bytes the entries take.
void BM_LogOfRollAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto started = std::make_unique<StartedProgram>();
        const std::size_t before = allocatedBytes.load();
        state.ResumeTiming();
        MainForm& form = started->program.form();
        for (std::int32_t i = 0; i < kLoggedBattles; ++i) {
            form.cmdRollAll.click();
        }
        state.PauseTiming();
        const auto bytes = static_cast<double>(allocatedBytes.load() - before);
        state.counters["MB_per_100k"] = bytes / 1e6 * (100000.0 / kLoggedBattles);
        state.counters["bytes_per_battle"] = bytes / kLoggedBattles;
        benchmark::DoNotOptimize(started->program.journal().log().entries().size());
        started.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLoggedBattles);
}
BENCHMARK(BM_LogOfRollAll)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace haldrim
