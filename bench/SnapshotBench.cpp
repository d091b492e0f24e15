#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

#include "form/MainForm.h"
#include "form/ModelSnapshot.h"
#include "session/Program.h"
#include "session/ProgramCopy.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {
namespace {

// A started program with the shipped catalogue, two raised armies and a
// battle on the combat tab.
struct ProgramInPlay {
    ProgramInPlay() {
        program.Form_Load();
        MainForm& form = program.form();
        form.txtArmyName.setText("Ironguard");
        form.txtUnitType[0].setText("Spearmen");
        form.txtUnitNum[0].setText("200");
        form.opt[3]->setSelected(true);
        form.chkMisc[2]->setChecked(true);
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText("300");
        form.TabStrip.select(kTabCombat);
        form.cmdRollAll.click();
    }

    MainForm& form() { return program.form(); }

    BatchPlatform platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom random{7};
    Program program{platform, random};
};

void BM_TakeSnapshot(benchmark::State& state) {
    ProgramInPlay play;
    for (auto _ : state) {
        benchmark::DoNotOptimize(takeSnapshot(play.form()));
    }
}
BENCHMARK(BM_TakeSnapshot);

// Nothing differs: the cost of comparing every state.
void BM_RestoreUnchanged(benchmark::State& state) {
    ProgramInPlay play;
    const ModelSnapshot snapshot = takeSnapshot(play.form());
    for (auto _ : state) {
        restoreSnapshot(play.form(), snapshot);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RestoreUnchanged);

// Back and forth across one battle: each restore puts back what a Roll All
// changed.
void BM_RestoreAcrossABattle(benchmark::State& state) {
    ProgramInPlay play;
    const ModelSnapshot before = takeSnapshot(play.form());
    play.form().cmdRollAll.click();
    const ModelSnapshot after = takeSnapshot(play.form());
    for (auto _ : state) {
        restoreSnapshot(play.form(), before);
        restoreSnapshot(play.form(), after);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("items: restores");
}
BENCHMARK(BM_RestoreAcrossABattle);

// For scale: one battle played through the handlers.
void BM_RollAll(benchmark::State& state) {
    ProgramInPlay play;
    for (auto _ : state) {
        play.form().cmdRollAll.click();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RollAll);

void BM_CopyProgram(benchmark::State& state) {
    ProgramInPlay play;
    BatchPlatform platform{"."};
    SeededRandom random{1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(copyProgram(play.program, platform, random));
    }
}
BENCHMARK(BM_CopyProgram)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
