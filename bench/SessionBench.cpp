/*
 * Times the steps a session goes through: copying a running program's state, writing the copy to
 * disk as a file, and restoring a program from it. Each benchmark builds its own RunOfBattles
 * before the timed loop, so the battles stay out of the figures. The SessionCopy goes through
 * sessionFileOf, whose result is both what writeOwn saves and what restoreSession takes.
 */
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "RunOfBattles.h"
#include "form/MainForm.h"
#include "session/Program.h"
#include "session/SessionFolder.h"
#include "session/SessionState.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"

namespace haldrim {
namespace {

// What the window's thread spends on each write.
void BM_TakeSessionCopy(benchmark::State& state) {
    RunOfBattles run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(takeSessionCopy(run.program));
    }
    // Both counters are set after the loop, so the extra copy made to learn its size is not timed.
    state.counters["log_entries"] = static_cast<double>(run.program.journal().log().entries().size());
    state.counters["state_bytes"] = static_cast<double>(takeSessionCopy(run.program).state.size());
}
BENCHMARK(BM_TakeSessionCopy)->Unit(benchmark::kMicrosecond);

// What the writer's thread spends: the file's text and its safe save.
void BM_WriteSession(benchmark::State& state) {
    RunOfBattles run;
    const SessionCopy copy = takeSessionCopy(run.program);
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("haldrim-session-bench-" + std::to_string(::getpid())))
            .string();
    {
        // This scope ends the SessionFolder before remove_all deletes the directory under it.
        SessionFolder sessions(folder);
        if (!sessions.start(1).succeeded()) {
            state.SkipWithError("no session folder");
            return;
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(sessions.writeOwn(sessionFileOf(copy, 1)));
        }
        state.counters["file_bytes"] = static_cast<double>(sessionFileText(sessionFileOf(copy, 1)).size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteSession)->Unit(benchmark::kMillisecond);

// Restore, as Restore and Reopen Last Session run it.
void BM_RestoreSession(benchmark::State& state) {
    RunOfBattles run;
    const SessionFile session = sessionFileOf(takeSessionCopy(run.program), 1);
    // Each pass restores into the program the session was taken from, with no battle fought in
    // between.
    for (auto _ : state) {
        benchmark::DoNotOptimize(restoreSession(run.program, session));
    }
}
BENCHMARK(BM_RestoreSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace haldrim
