#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "battle/ExactOdds.h"
#include "cli/BatchPlatform.h"
#include "core/MainForm.h"
#include "core/Random.h"
#include "ui/Program.h"

namespace haldrim {
namespace {

// A started program with the shipped catalogue, a unit chosen on each side
// and Side A's tab shown.
struct StartedProgram {
    StartedProgram() {
        program.Form_Load();
        MainForm& form = program.form();
        form.txtUnitNum[1].setText("75");
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText("120");
        form.opt[3]->setSelected(true);
        form.TabStrip.select(kTabSideA);
    }

    BatchPlatform platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom random{1};
    Program program{platform, random};
};

// One keystroke in a unit count field: the count is stored, both armies are
// recomputed and the combat tab's row is mirrored.
void BM_KeystrokeInUnitCount(benchmark::State& state) {
    StartedProgram started;
    MainForm& form = started.program.form();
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
    MainForm& form = started.program.form();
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
