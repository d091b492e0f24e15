#include <array>
#include <benchmark/benchmark.h>
#include <string>

#include "StartedProgram.h"

#include "battle/ExactOdds.h"

namespace haldrim {
namespace {

// One keystroke in a unit count field: the count is stored, both armies are
// recomputed and the combat tab's row is mirrored.
void BM_KeystrokeInUnitCount(benchmark::State& state) {
    StartedProgram started;
    MainForm& form = started.form();
    const std::array<std::string, 2> texts{"250", "2500"};
    std::size_t next = 0;
    for (auto _ : state) {
        form.txtUnitNum[0].setText(texts[next]);
        next ^= 1U;
        benchmark::DoNotOptimize(form.txtTotalMod[1].text().data());
    }
    state.counters["misc rows"] = static_cast<double>(form.cmbMisc.size() - 1);
}
BENCHMARK(BM_KeystrokeInUnitCount)->Unit(benchmark::kMicrosecond);

// The same keystroke with the odds of the next battle recomputed after it.
void BM_KeystrokeInUnitCountWithOdds(benchmark::State& state) {
    StartedProgram started;
    MainForm& form = started.form();
    const std::array<std::string, 2> texts{"250", "2500"};
    std::size_t next = 0;
    for (auto _ : state) {
        form.txtUnitNum[0].setText(texts[next]);
        next ^= 1U;
        benchmark::DoNotOptimize(exactOdds(form));
    }
}
BENCHMARK(BM_KeystrokeInUnitCountWithOdds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
