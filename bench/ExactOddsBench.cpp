#include <array>
#include <benchmark/benchmark.h>
#include <string>

#include "battle/CombatTab.h"
#include "battle/ExactOdds.h"
#include "cli/BatchPlatform.h"
#include "core/MainForm.h"
#include "core/Random.h"

namespace haldrim {
namespace {

// Two armies of eight units on a wired combat tab.
struct OddsForm {
    OddsForm() {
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

// The odds recomputed from the combat tab, as after each change of a total.
void BM_ExactOdds(benchmark::State& state) {
    OddsForm odds;
    for (auto _ : state) {
        benchmark::DoNotOptimize(exactOdds(odds.form));
    }
}
BENCHMARK(BM_ExactOdds);

// The first odds after a change of separator, which read every victor's row
// text afresh.
void BM_ExactOddsAfterNewSeparator(benchmark::State& state) {
    OddsForm odds;
    const std::array<std::string, 2> separators{".", ","};
    std::size_t next = 0;
    for (auto _ : state) {
        odds.form.locale.decimalSeparator = separators[next];
        next ^= 1U;
        benchmark::DoNotOptimize(exactOdds(odds.form));
    }
}
BENCHMARK(BM_ExactOddsAfterNewSeparator);

}  // namespace
}  // namespace haldrim
