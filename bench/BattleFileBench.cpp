#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "form/MainForm.h"
#include "session/BattleFile.h"
#include "session/BattleFileActions.h"
#include "session/Program.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {
namespace {

constexpr int kBattles = 100;

// A run of a hundred battles, each with one side's casualties applied: a
// hundred log entries.
struct RunOfBattles {
    RunOfBattles() {
        program.Form_Load();
        MainForm& form = program.form();
        form.txtArmyName.setText("Ironguard");
        form.txtUnitNum[0].setText("200000");
        form.chkMisc[2]->setChecked(true);
        form.TabStrip.select(kTabSideB);
        form.txtUnitNum[0].setText("300000");
        form.TabStrip.select(kTabCombat);
        for (int battle = 0; battle < kBattles; ++battle) {
            form.cmdRollAll.click();
            form.cmdApplyCasualties[battle % 2].click();
        }
    }

    BatchPlatform platform{(std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string()};
    SeededRandom random{7};
    Program program{platform, random};
};

std::string benchFile() {
    return (std::filesystem::temp_directory_path() /
            ("haldrim-battle-bench-" + std::to_string(::getpid()) + std::string(kBattleFileExtension)))
        .string();
}

// Save Battle As: the run taken as a battle file, its text and the safe save.
void BM_SaveBattleFile(benchmark::State& state) {
    RunOfBattles run;
    const std::string path = benchFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(saveBattleFile(run.program, path));
    }
    state.counters["log_entries"] = static_cast<double>(run.program.journal().log().entries().size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveBattleFile)->Unit(benchmark::kMicrosecond);

// Reading it back: the file, its JSON, the armies' bytes and every log entry.
void BM_ReadBattleFile(benchmark::State& state) {
    RunOfBattles run;
    const std::string path = benchFile();
    saveBattleFile(run.program, path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readBattleFileAt(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadBattleFile)->Unit(benchmark::kMicrosecond);

// Open Battle into a running program, as one undoable step.
void BM_OpenBattleFile(benchmark::State& state) {
    RunOfBattles source;
    const std::string path = benchFile();
    saveBattleFile(source.program, path);
    RunOfBattles run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(openBattleFile(run.program, path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenBattleFile)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace haldrim
