#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

#include "LiveHeap.h"
#include "StartedProgram.h"
#include "form/ModelSnapshot.h"
#include "session/ApplyCasualtiesCommand.h"
#include "session/UndoHistory.h"

#include "battle/ApplyCasualties.h"
#include "battle/CombatTab.h"
#include "files/ArmyFileCodec.h"

namespace haldrim {
namespace {

// Both armies with every text as long as an army file holds it, in the
// character that takes the most memory once read.
void raiseLongestArmies(MainForm& form) {
    std::string text;
    for (std::size_t i = 0; i < kMaxTextBytes; ++i) {
        text += "\u20ac";
    }
    for (ArmyRecord& army : form.armies.SideArmy) {
        army.ArmyName = text;
        army.UnitType.fill(text);
        army.Reserved12 = army.Reserved13 = army.Reserved14 = army.Reserved15 = text;
        army.UnitNum[0] = 100000;
    }
    form.TabStrip.select(kTabSideB);
    form.TabStrip.select(kTabSideA);
    form.TabStrip.select(kTabCombat);
}

// A full history of battles applied in turn: the time to keep the steps, and
// the bytes they hold, counted as new and delete give them.
void BM_KeepAHundredApplies(benchmark::State& state) {
    StartedProgram play;
    MainForm& form = play.form();
    raiseLongestArmies(form);
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t start = test::liveHeapBytes();
        UndoHistory history;
        for (std::size_t step = 0; step < UndoHistory::kKeptSteps; ++step) {
            const int side = static_cast<int>(step % 2);
            ModelSnapshot before = takeSnapshot(form);
            cmdRollAll_Click(form);
            cmdApplyCasualties_Click(form, side);
            history.push(std::make_unique<ApplyCasualtiesCommand>(
                side, std::nullopt, BattleSideRecord{},
                StepSnapshots(std::move(before), takeSnapshot(form), history.lastDone())));
        }
        held = test::liveHeapBytes() - start;
        benchmark::DoNotOptimize(history);
    }
    state.counters["bytes_held"] = benchmark::Counter(
        static_cast<double>(held), benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
}
BENCHMARK(BM_KeepAHundredApplies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace haldrim
