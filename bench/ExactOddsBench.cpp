#include <array>
#include <benchmark/benchmark.h>
#include <string>

#include "EightUnitCombatTab.h"

#include "battle/ExactOdds.h"

namespace haldrim {
namespace {

// The odds recomputed from the combat tab, as after each change of a total.
void BM_ExactOdds(benchmark::State& state) {
    EightUnitCombatTab odds;
    for (auto _ : state) {
        benchmark::DoNotOptimize(exactOdds(odds.form));
    }
}
BENCHMARK(BM_ExactOdds);

// The first odds after a change of separator, which read every victor's row
// text afresh.
void BM_ExactOddsAfterNewSeparator(benchmark::State& state) {
    EightUnitCombatTab odds;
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
