#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "RunOfBattles.h"
#include "form/MainForm.h"
#include "session/BattleFile.h"
#include "session/BattleFileActions.h"
#include "session/Program.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {
namespace {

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
