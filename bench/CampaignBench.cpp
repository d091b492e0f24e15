/*
 * Times whole campaign forecasts on the same two armies for several pairs of campaign count and
 * thread count, and reports both campaigns and battles per second.
 */
#include <benchmark/benchmark.h>
#include <cstdint>

#include "ArmiesInPlay.h"
#include "session/CampaignForecast.h"

namespace haldrim {
namespace {

// 10,000 campaigns of up to 20 battles are the command's default; 100,000 on
// 16 threads against one show what every core adds.
void BM_Campaigns(benchmark::State& state) {
    ArmiesInPlay play;
    CampaignSettings settings;
    settings.campaigns = static_cast<std::int32_t>(state.range(0));
    settings.jobs = static_cast<std::int32_t>(state.range(1));
    double battles = 0.0;
    for (auto _ : state) {
        const CampaignTally tally = forecastCampaigns(play.program, settings);
        // The average times the number of campaigns gives the total back: 4.5 battles over 100
        // campaigns add 450.
        battles += figuresOf(tally).averageBattles * tally.campaigns;
        benchmark::DoNotOptimize(tally);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["battles"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.SetLabel("items: campaigns");
}
// Real time is needed because the default CPU time covers the main thread alone, not the
// forecast's workers.
BENCHMARK(BM_Campaigns)
    ->ArgNames({"campaigns", "jobs"})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({100000, 16})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace haldrim
