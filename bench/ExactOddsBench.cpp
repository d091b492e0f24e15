#include <benchmark/benchmark.h>

#include "battle/CombatTab.h"
#include "battle/ExactOdds.h"
#include "cli/BatchPlatform.h"
#include "core/MainForm.h"
#include "core/Random.h"

namespace haldrim {
namespace {

// The odds recomputed from the combat tab, as after each change of a total.
void BM_ExactOdds(benchmark::State& state) {
    BatchPlatform platform{"."};
    SeededRandom random{7};
    MainForm form{platform, random};
    wireCombatTab(form);
    for (int row = 0; row < kUnitRows; ++row) {
        form.armies.SideArmy[0].UnitNum[row] = 150 * (row + 1);
        form.armies.SideArmy[1].UnitNum[row] = 1000 + 37 * row;
    }
    form.txtTotalMod[0].setText("+3");
    form.txtTotalMod[1].setText("0");
    for (auto _ : state) {
        benchmark::DoNotOptimize(exactOdds(form));
    }
}
BENCHMARK(BM_ExactOdds);

}  // namespace
}  // namespace haldrim
